#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace engine {
class VehicleController;
}

namespace bidtown {

/// The game director of the gameplay scene. Its duties arrive with the areas, the auction
/// start and the clock; for now it holds what the sound rules reach: the player's vehicle.
class GameManager : public engine::Singleton<GameManager> {
public:
    /// The player vehicle's controller, set by the scene's builder.
    engine::Ref<engine::VehicleController> vehicleController;

    /// The vehicle controller, or null while there is none.
    engine::VehicleController* VehicleController() const { return vehicleController.Get(); }
};

}  // namespace bidtown
