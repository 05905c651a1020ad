/*
 * Ties a collider to the physics world of its object and finds the body it belongs to. OnEnable
 * looks up the world and registers there, Refresh leaves and rejoins the same world, and OnDisable
 * leaves it and forgets it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
unsigned long nextSerial = 1;
}

Collider::Collider() : serial_(nextSerial++) {}
// A copy gets its own serial and starts with no world or runtime, so it registers itself when
// enabled.
Collider::Collider(const Collider& other)
    : Component(other), center(other.center), isTrigger(other.isTrigger), serial_(nextSerial++) {}
Collider::~Collider() = default;

Rigidbody* Collider::attachedRigidbody() const {
    // The body recorded in the runtime wins; the hierarchy is searched only when there is none.
    if (runtime_ && runtime_->body) return runtime_->body;
    if (IsCharacter() || IsDestroyed()) return nullptr;
    for (Transform* t = transform(); t; t = t->parent())
        for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
            if (rb->enabled()) return rb;
    return nullptr;
}

void Collider::Refresh() {
    if (!world_) return;
    PhysicsWorld* world = world_;
    world->Remove(this);
    world_ = world;
    world->Add(this);
}

void Collider::OnEnable() {
    world_ = PhysicsWorld::For(gameObject());
    if (world_) world_->Add(this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

}  // namespace engine
