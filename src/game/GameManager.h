#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "src/game/AuctionStartPoints.h"
#include "src/game/OpponentsSpawnPoints.h"

namespace engine {
class Camera;
class NavigationMarker;
class VehicleController;
}  // namespace engine

namespace bidtown {

/// The game director of the gameplay scene. Its duties arrive with the areas, the auction
/// start and the clock; for now it holds the scene's data that they read, set by the town's
/// builder, and starts the town's music.
class GameManager : public engine::Singleton<GameManager> {
public:
    // Areas and units
    /// Per area (index 0 to 2): the door height, and each unit's start point and door.
    std::vector<AuctionStartPoints> auctionStartPoints;
    /// Per area: each unit's holder of the two opponent places.
    std::vector<OpponentsSpawnPoints> opponentsSpawnPoints;
    /// Entries 0 to 2 mark the three areas; 3 the pawn shop, 4 the truck's parking place.
    std::vector<engine::Ref<engine::NavigationMarker>> hudIndicators;
    /// The pawn shop's entrance trigger.
    engine::Ref<engine::GameObject> pawnShopEntranceCol;

    // Auction start
    /// Template of the start-point effect; its child is the trigger the player walks into.
    engine::Ref<engine::GameObject> zoneParticleTemplate;
    /// Template of the player's character model shown while bidding; its second child is the
    /// bidding camera's mount.
    engine::Ref<engine::GameObject> playerCharacterModelTemplate;

    // Clock, pause and feedback
    engine::Ref<engine::GameObject> confettiTemplate;
    engine::Ref<engine::Transform> confettiSpawnPoint;
    /// The camera view of the selling scene at the pawn shop (inactive until then).
    engine::Ref<engine::GameObject> pawnShopVitualCamGO;
    /// The truck's minimap marker.
    engine::Ref<engine::NavigationMarker> vehicleMinmapHUD;
    /// The walking/driving control switch does nothing while this is below 1.
    float waitTimeForVehicleUse = 1.0f;

    // Shared references
    engine::Ref<engine::GameObject> playerVehicle;
    /// Loaded items are moved under this transform of the truck.
    engine::Ref<engine::Transform> itemsInTruckHolder;
    /// The camera the player sees through on foot and in the truck (it takes the views of the
    /// camera rig).
    engine::Ref<engine::Camera> fpsCam;
    /// The truck's chase view, live while driving.
    engine::Ref<engine::GameObject> vehicleCam;
    /// The player vehicle's controller, set by the scene's builder.
    engine::Ref<engine::VehicleController> vehicleController;

    /// The vehicle controller, or null while there is none.
    engine::VehicleController* VehicleController() const { return vehicleController.Get(); }

    /// Starts the town's music.
    void Start() override;
};

}  // namespace bidtown
