#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RuntimeSlot.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct JointRuntime;
}

/// Holds the Rigidbody on its object where it is, relative to `connectedBody` (or to the world
/// when none is set), from the moment both bodies are in the world. It breaks, and destroys
/// itself, when the force or torque it needs exceeds its limits.
class FixedJoint : public Component {
public:
    FixedJoint();
    FixedJoint(const FixedJoint& other);
    ~FixedJoint() override;

    /// The body held to; empty means the world. A body that was set and then destroyed
    /// leaves the joint inert, with an error line.
    Ref<Rigidbody> connectedBody;
    /// Newtons; infinity never breaks.
    float breakForce = std::numeric_limits<float>::infinity();
    /// Newton metres; infinity never breaks.
    float breakTorque = std::numeric_limits<float>::infinity();

    /// Whether the constraint is in the simulation now.
    bool IsActive() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    /// Makes the constraint once both bodies are in the world; drops it when one left.
    void Attach(PhysicsWorld& world);
    void CheckBreak(float dt);
    detail::RuntimeSlot<detail::JointRuntime> runtime_;
    PhysicsWorld* world_ = nullptr;
    bool reported_ = false;
};

}  // namespace engine
