#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RuntimeSlot.h"

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderRuntime;
}

/// Base of every collider. Tag and layer are the object's. A solid collider under a
/// Rigidbody (on its object or an ancestor) moves with that body; one without a body is
/// static and follows its transform when the object is moved. A trigger reports bodies and
/// character controllers that overlap it and stops nothing.
class Collider : public Component {
public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    /// Centre of the shape in the object's local space, metres.
    Vector3 center{0.0f};
    /// Reports overlaps instead of colliding. Read when the collider is enabled; call
    /// Refresh() after changing it on a live collider.
    bool isTrigger = false;

    /// The body on this object or its nearest ancestor; null when static.
    Rigidbody* attachedRigidbody() const;
    /// Rebuilds the Bullet shape after its size, centre or trigger flag changed.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

    /// Unique per collider, in creation order; orders callback delivery.
    unsigned long serial() const { return serial_; }

protected:
    friend class PhysicsWorld;
    friend class Rigidbody;
    friend class ContactTracker;
    /// The unscaled Bullet shape for `scale`, null when the collider has nothing to collide with.
    virtual btCollisionShape* MakeShape(const Vector3& scale, detail::ColliderRuntime& runtime) const = 0;
    /// Character controllers take a kinematic object of their own.
    virtual bool IsCharacter() const { return false; }

    detail::RuntimeSlot<detail::ColliderRuntime> runtime_;
    PhysicsWorld* world_ = nullptr;

private:
    unsigned long serial_;
};

}  // namespace engine
