#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a Move touched.
struct CollisionFlags {
    static constexpr int None = 0, Sides = 1, Above = 2, Below = 4;
};

/// A capsule mover for the walking player: Move collides and slides over several passes,
/// climbs steps up to `stepOffset`, and stops on slopes steeper than `slopeLimit`. Its capsule
/// stays upright whatever the object's rotation. Bodies bump into it and triggers notice it.
class CharacterController : public Collider {
public:
    /// Metres, including both caps.
    float height = 2.0f;
    /// Metres.
    float radius = 0.5f;
    /// Highest ledge it walks up, metres.
    float stepOffset = 0.3f;
    /// Steepest walkable ground, degrees.
    float slopeLimit = 45.0f;
    /// Gap kept between the capsule and what it touches, metres.
    float skinWidth = 0.02f;

    /// Moves by `delta` (world metres). Returns what it touched.
    int Move(const Vector3& delta);
    /// Touched walkable ground during the last Move.
    bool isGrounded = false;
    /// Velocity of the last Move, metres per second.
    Vector3 velocity{0.0f};
    /// Flags of the last Move.
    int collisionFlags = CollisionFlags::None;

protected:
    btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const override;
    bool IsCharacter() const override { return true; }
};

}  // namespace engine
