#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
class VehicleController;
}  // namespace engine

namespace bidtown {

/// The truck's objects the game reads.
struct TruckResult {
    engine::GameObject* truck = nullptr;
    engine::VehicleController* controller = nullptr;
    engine::GameObject* driverDoor = nullptr;
    engine::GameObject* bedTrigger = nullptr;
    std::vector<engine::GameObject*> bedFloors;
    engine::Transform* itemsHolder = nullptr;
    /// The chase view shown while driving (inactive while walking).
    engine::GameObject* chaseView = nullptr;
};

/// The player's pick-up truck on the engine's vehicle: a cab, an open bed whose floor and
/// walls hold what is loaded, the driver's door the reach ray looks for, the engine's sound
/// and the chase view. Its origin is at the wheels' mounting height; +Z is forward.
class TruckBuilder {
public:
    TruckBuilder() = delete;

    /// Height of the origin over the ground when the truck rests on its springs, metres.
    static constexpr float kRideHeight = 0.78f;

    /// Builds the truck standing at `ground` (a point on the ground) facing `yaw`.
    static TruckResult Build(engine::Vector3 ground, float yaw);
};

}  // namespace bidtown
