#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Physics.h"

namespace engine {

class VehicleController;
class GameObject;

/// On the walking player: finds a vehicle within reach, seats the player in it and takes the
/// player out again. While seated, the player's character controller and walking controls are
/// off, the player rides along under the seat, and the vehicle camera replaces the walking one.
///
/// The game hooks in at three points: the reach test of every frame, getting in and getting
/// out.
class VehicleEnterExit : public Component {
public:
    /// The player's eye; the reach ray runs along its forward.
    Ref<Transform> eye;
    /// Metres.
    float reachDistance = 2.2f;
    /// Layers the reach ray hits.
    int vehicleLayers = Physics::kAllLayers;
    /// Fastest the vehicle may go for the driver to get out, km/h.
    float maxExitSpeed = 5.0f;
    /// Shown while walking, hidden while driving.
    Ref<GameObject> walkingCamera;
    /// Turned off while driving (the walking mover, the look control).
    std::vector<Ref<Component>> walkingControls;

    /// The reach test of this frame: the object the ray hit (null on a miss) and the vehicle
    /// targeted. Not raised on the frame that first targets a vehicle. With no listener, a
    /// miss drops the target.
    Event<GameObject*, VehicleController*> onReachTest;
    /// The player has just been seated in this vehicle.
    Event<VehicleController*> onGotIn;
    /// The player has just left this vehicle.
    Event<VehicleController*> onGotOut;

    VehicleController* targetedVehicle() const { return targeted_.Get(); }
    VehicleController* currentVehicle() const { return current_.Get(); }
    /// Walking, so the reach test runs.
    bool CanAct() const { return !current_ && isActiveAndEnabled(); }
    void DropTarget() { targeted_ = nullptr; }

    /// Seats the player in the targeted vehicle. False (nothing done) when none is targeted,
    /// the player already drives, or someone else does.
    bool EnterVehicle();
    /// Whether the player could get out now.
    bool CanExit() const;
    /// Takes the player out beside the driver's door. False (nothing done, no hook) when not
    /// seated or the vehicle is faster than `maxExitSpeed`.
    bool ExitVehicle();
    /// In or out, whichever applies.
    void Interact();
    /// Takes driving away from its driver and brakes the vehicle to a stop.
    void StopVehicleAutomatically(VehicleController* vehicle);

    void Update() override;

private:
    void SetWalking(bool walking, VehicleController* vehicle);
    Ref<VehicleController> targeted_;
    Ref<VehicleController> current_;
};

}  // namespace engine
