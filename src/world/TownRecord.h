#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "src/auction/ItemGroupSpawnPoints.h"

namespace engine {
class Camera;
class CameraRig;
class VehicleEnterExit;
}  // namespace engine

namespace bidtown {

/// What the town's builder made that no manager holds yet, for the code that wires the
/// players, triggers and lots to it (the director's share is on GameManager). One per town,
/// on the town's scene-data object.
class TownRecord : public engine::Singleton<TownRecord> {
public:
    /// Per area (index 0 to 2): the lot place and start point of each unit.
    std::vector<ItemGroupSpawnPoints> auctionAreaSpawnPoints;
    /// Per area: the trigger volume across its gate.
    std::vector<engine::Ref<engine::GameObject>> auctionAreaEntranceTriggers;

    // The walking player
    engine::Ref<engine::GameObject> player;
    /// The camera holder at eye height: a held item becomes its child.
    engine::Ref<engine::GameObject> playerCamPos;
    /// The walking view the camera rig shows on foot (the vehicle enter/exit swaps it).
    engine::Ref<engine::GameObject> walkingView;
    /// Draws the held item's layer over the scene.
    engine::Ref<engine::Camera> pickedItemViewCam;
    /// The rig on the output camera, which takes the live view.
    engine::Ref<engine::CameraRig> cameraRig;
    engine::Ref<engine::VehicleEnterExit> vehicleEnterExit;

    // The truck
    engine::Ref<engine::GameObject> vehicleDoor;
    /// The trigger volume over the bed.
    engine::Ref<engine::GameObject> vehicleBedTrigger;
    /// The bed's floor colliders.
    std::vector<engine::Ref<engine::GameObject>> vehicleBedFloors;
    /// The truck's parking place, and the tutorial's zone beside it.
    engine::Ref<engine::Transform> vehicleParkingPlace;
    engine::Ref<engine::GameObject> tutorialVehicleZone;

    // The pawn shop
    engine::Ref<engine::GameObject> pawnShopKeeper;
};

}  // namespace bidtown
