#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace bidtown {

/// Colours and door of the units of one auction area.
struct StorageUnitStyle {
    /// Height of the door opening, metres; the door lifts by as much to open.
    float doorHeight = 2.4f;
    engine::Color wall{1.0f};
    engine::Color door{1.0f};
    engine::Color trim{1.0f};
};

/// The places of one unit that the auction code reads.
struct StorageUnitPlaces {
    /// Centre of the floor, where the lot goes; +Z points into the unit.
    engine::Transform* spawnPoint = nullptr;
    /// In front of the door, facing it: where the player starts the auction.
    engine::Transform* startPoint = nullptr;
    /// The roll-up door; its local Y is the door's height in the unit.
    engine::Transform* door = nullptr;
    /// Its first two children are where the computer bidders stand, facing the start point.
    engine::Transform* opponentsHolder = nullptr;
};

/// One storage unit: a concrete box with a roll-up door in its front wall and a deep header
/// above it that hides the lifted door, a painted floor for the lot, and the places in front.
/// The unit's origin is the middle of its front at the ground; +Z points into the unit.
class StorageUnitBuilder {
public:
    StorageUnitBuilder() = delete;

    /// Outer width and depth, metres. Units of a row share their side walls' places.
    static constexpr float kWidth = 4.0f;
    static constexpr float kDepth = 4.8f;
    /// The floor a lot stands on, metres square.
    static constexpr float kFloorSize = 3.2f;
    /// From the door to the start point, metres.
    static constexpr float kStartDistance = 3.6f;

    /// Builds unit `number` (shown on its header, counted from 1) under `parent`.
    static StorageUnitPlaces Build(engine::Transform* parent, int number, engine::Vector3 position, float yaw,
                                   const StorageUnitStyle& style);
    /// Local height of the door's centre when the door is open.
    static float OpenDoorHeight(float doorHeight);
    /// Local height of the door's centre when it is closed.
    static float ClosedDoorHeight(float doorHeight) { return doorHeight * 0.5f; }
    /// The unit's height: the door opening and the header that hides the lifted door.
    static float Height(float doorHeight) { return doorHeight * 2.0f + 0.3f; }
};

}  // namespace bidtown
