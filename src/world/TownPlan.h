#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bidtown {

/// A straight street along X or Z, between two points on the ground (x, z), metres.
struct StreetPlan {
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};
    /// Kerb to kerb, metres.
    float width = 10.0f;
    /// Parked cars along both kerbs.
    bool parking = false;
};

/// A rectangle on the ground (x, z) that decoration keeps out of.
struct LotPlan {
    engine::Vector2 min{0.0f};
    engine::Vector2 max{0.0f};
    bool Contains(engine::Vector2 p, float margin = 0.0f) const {
        return p.x >= min.x - margin && p.x <= max.x + margin && p.y >= min.y - margin && p.y <= max.y + margin;
    }
};

/// Where the town's places are: the streets, the lots that buildings and trees keep out of,
/// and the player's start. +Z is north. The truck's parking place is at the town's south end,
/// and the drive to the third auction area, at the north end, is about half a minute.
struct TownPlan {
    std::vector<StreetPlan> streets;
    std::vector<LotPlan> lots;
    /// Pavement width beside every street, metres.
    float pavement = 3.0f;

    /// The plan of the game's town.
    static TownPlan Standard();
    /// Whether (x, z) is on a street or its pavements, with `margin` metres more.
    bool OnStreet(engine::Vector2 p, float margin = 0.0f) const;
    /// Whether (x, z) is inside a reserved lot, with `margin` metres more.
    bool InLot(engine::Vector2 p, float margin = 0.0f) const;
};

}  // namespace bidtown
