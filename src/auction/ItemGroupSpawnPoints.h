#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace bidtown {

/// One auction area's places for lots, set by the town's builder: a unit's number is its
/// index in itemGroupSpawnPoints.
struct ItemGroupSpawnPoints {
    /// For people reading the scene only.
    std::string auctionAreaName;
    /// Per unit: the centre of its floor, where its lot is put.
    std::vector<engine::Ref<engine::Transform>> itemGroupSpawnPoints;
    /// Per unit: where its auction starts (the same places as the area's start points).
    std::vector<engine::Ref<engine::Transform>> auctionStartPoint;
};

}  // namespace bidtown
