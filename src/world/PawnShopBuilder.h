#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace bidtown {

/// The pawn shop's objects the game reads.
struct PawnShopResult {
    /// Behind the counter, on the dealer layer, tagged for the dealer ray.
    engine::GameObject* dealer = nullptr;
    engine::GameObject* entranceTrigger = nullptr;
    /// The selling scene's camera view, inactive until the selling starts.
    engine::GameObject* cameraView = nullptr;
    /// Where its two navigation markers stand: the front door and the yard behind.
    engine::GameObject* frontMarkerPlace = nullptr;
    engine::GameObject* yardMarkerPlace = nullptr;
};

/// The pawn shop: a brick shop with a big sign, an open door onto the street, a counter and the
/// dealer behind it, and a fenced yard behind. Its origin is the middle of its front at the
/// ground; +Z points into the shop.
class PawnShopBuilder {
public:
    PawnShopBuilder() = delete;

    static constexpr float kWidth = 14.0f;
    static constexpr float kDepth = 12.0f;

    static PawnShopResult Build(engine::Transform* parent, engine::Vector3 position, float yaw);
};

}  // namespace bidtown
