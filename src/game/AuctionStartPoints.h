#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bidtown {

/// One auction area's start points and unit doors, set by the town's builder; entry n of each
/// list belongs to unit n.
struct AuctionStartPoints {
    /// For people reading the scene only.
    std::string name;
    /// Local height the area's doors move to when they open, metres.
    float doorTargetYPos = 0.0f;
    /// Per unit: where its auction starts, facing the door (the start-point effect goes here).
    std::vector<engine::Ref<engine::Transform>> auctionStartPoints;
    /// Per unit: its roll-up door.
    std::vector<engine::Ref<engine::Transform>> auctionHouseDoors;
};

}  // namespace bidtown
