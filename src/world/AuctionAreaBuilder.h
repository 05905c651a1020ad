#pragma once

#include <string>

#include "engine/core/Math.h"
#include "src/auction/ItemGroupSpawnPoints.h"
#include "src/game/AuctionStartPoints.h"
#include "src/game/OpponentsSpawnPoints.h"
#include "src/world/StorageUnitBuilder.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bidtown {

/// What one auction area is made of.
struct AuctionAreaPlan {
    /// 0, 1 or 2; the sign counts from 1.
    int areaNumber = 0;
    int unitCount = 0;
    /// The middle of the gate, at the ground; the area lies ahead of it along `yaw`.
    engine::Vector3 gate{0.0f};
    float yaw = 0.0f;
    StorageUnitStyle style;
};

/// An area's scene records and objects, as the builder made them.
struct AuctionAreaResult {
    ItemGroupSpawnPoints spawnPoints;
    AuctionStartPoints startPoints;
    OpponentsSpawnPoints opponents;
    engine::GameObject* entranceTrigger = nullptr;
    /// Where the area's navigation marker stands: the gate.
    engine::GameObject* markerPlace = nullptr;
};

/// A fenced auction area: two rows of storage units facing each other across a lane, a gate
/// with an arch that carries the area's sign, and the entrance trigger across the gate.
class AuctionAreaBuilder {
public:
    AuctionAreaBuilder() = delete;

    /// Across the lane between the two rows' doors, metres.
    static constexpr float kLaneWidth = 14.0f;
    static constexpr float kGateWidth = 10.0f;

    static AuctionAreaResult Build(engine::Transform* parent, const AuctionAreaPlan& plan);
    /// The area's length along its lane and its width, metres.
    static engine::Vector2 Footprint(int unitCount);
    /// "Auction Area 1" for area 0.
    static std::string Title(int areaNumber);
};

}  // namespace bidtown
