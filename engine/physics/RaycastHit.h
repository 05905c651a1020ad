#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest thing a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    /// World position, metres.
    Vector3 point{0.0f};
    /// World surface normal at the point.
    Vector3 normal{0.0f, 1.0f, 0.0f};
    /// From the ray's origin, metres.
    float distance = 0.0f;
    /// The collider's body; null when it is static.
    Rigidbody* rigidbody = nullptr;
    /// The collider's transform.
    Transform* transform = nullptr;
};

}  // namespace engine
