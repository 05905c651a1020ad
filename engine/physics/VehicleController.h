#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/RuntimeSlot.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
class VehicleButton;
class GameObject;
namespace detail {
struct VehicleRuntime;
}

/// How the engine sound is made: not at all, or by blending an idle and a running source.
enum class EngineSoundMode { Off, TwoSource };

/// A raycast vehicle on the Rigidbody of its object: four wheels on springs, rear-wheel drive,
/// brakes on all wheels, front steering. While it has a driver it follows the gas, brake, left
/// and right buttons; without one, or after an automatic stop, it holds its brakes. At the end
/// of each of its physics steps, after setting its own forces, it calls `onPhysicsStep` with
/// its body (the game's own handling plugs in there).
class VehicleController : public Component {
public:
    VehicleController();
    VehicleController(const VehicleController& other);
    ~VehicleController() override;

    Ref<VehicleButton> gasButton, brakeButton, leftButton, rightButton;
    /// Who drives; empty when parked.
    Ref<GameObject> driver;
    /// Where the driver sits (the vehicle itself when empty).
    Ref<Transform> driverSeat;
    /// Where the driver stands after getting out, beside the door (beside the vehicle's left
    /// side when empty).
    Ref<Transform> driverExit;
    /// The camera rig shown while someone drives.
    Ref<GameObject> vehicleCamera;

    /// Drive force at the rear wheels, newtons.
    float maxEngineForce = 7000.0f;
    /// Brake force per wheel, newtons.
    float maxBrakeForce = 5000.0f;
    /// Rolling resistance per wheel while coasting, newtons.
    float rollingBrakeForce = 150.0f;
    /// Front wheel lock, degrees.
    float maxSteerAngle = 32.0f;
    /// How fast the front wheels turn, degrees per second.
    float steerSpeed = 120.0f;
    /// The engine stops pushing above these, km/h.
    float topSpeed = 130.0f;
    float reverseTopSpeed = 25.0f;

    /// Wheel layout in the object's local space, metres.
    float wheelRadius = 0.4f;
    float wheelHalfTrack = 0.85f;
    float wheelFrontZ = 1.4f;
    float wheelRearZ = -1.4f;
    float wheelConnectionHeight = 0.0f;
    float suspensionRestLength = 0.45f;
    /// Spring rate per unit of vehicle mass (1/s²).
    float suspensionStiffness = 30.0f;
    float suspensionCompression = 4.4f;
    float suspensionRelaxation = 2.3f;
    /// Tyre grip; about the friction coefficient.
    float wheelFriction = 2.0f;
    /// Less than 1 keeps the body from rolling over in corners.
    float rollInfluence = 0.1f;

    EngineSoundMode engineSoundMode = EngineSoundMode::TwoSource;

    // State, written every physics step.
    /// Some wheel touches the ground.
    bool isGrounded = false;
    /// Speed over the ground, km/h (never negative).
    float speed = 0.0f;
    /// -1 (reverse) to 1 (full gas).
    float throttleInput = 0.0f;
    /// 1 brakes forward motion, -1 brakes backward motion, 0 none.
    float brakeInput = 0.0f;
    /// -1 full left to 1 full right.
    float steerInput = 0.0f;
    /// 0 at idle to 1 at top speed; the running source's share in two-source mode.
    float engineSoundBlend = 0.0f;
    /// True between StopAutomatically and ResumeControl.
    bool autoStopped = false;

    /// Called at the end of each physics step with the vehicle's body.
    Event<Rigidbody*> onPhysicsStep;

    Rigidbody* body() const;
    /// Takes driving away from the driver and brakes to a standstill.
    void StopAutomatically();
    void ResumeControl();
    /// Signed speed along the vehicle's forward axis, km/h.
    float ForwardSpeed() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Builds the Bullet vehicle once the body is in the world.
    void Attach(PhysicsWorld& world);
    void PhysicsStep(float dt);
    /// Lets the parked vehicle sleep, or keeps it awake while driven.
    void KeepAwake(bool awake);
    detail::RuntimeSlot<detail::VehicleRuntime> runtime_;
    PhysicsWorld* world_ = nullptr;
    bool reported_ = false;
};

}  // namespace engine
