#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    /// World position, metres.
    Vector3 point{0.0f};
    /// World normal, pointing from the other collider towards the receiver.
    Vector3 normal{0.0f, 1.0f, 0.0f};
};

/// What a component learns in OnCollisionEnter: the other side of a new contact.
struct Collision {
    /// The other collider.
    Collider* collider = nullptr;
    /// The other collider's body; null when it is static.
    Rigidbody* rigidbody = nullptr;
    /// Receiver's velocity minus the other's, metres per second.
    Vector3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
