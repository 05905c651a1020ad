/*
 * Bridges the component's plain fields and the state kept in runtime_, which may be empty, so the
 * methods check it before use. Teleports write the transform straight away, while moves of a
 * kinematic body and continuous forces are stored in runtime_; impulses change the velocity fields
 * at once. Non-finite input is dropped before it can touch any of these.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;
// runtime_ and world_ are not copied: a copy starts outside any world until its own OnEnable.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      velocity(other.velocity),
      angularVelocity(other.angularVelocity),
      drag(other.drag),
      angularDrag(other.angularDrag),
      interpolation(other.interpolation),
      collisionDetectionMode(other.collisionDetectionMode) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() {
    world_ = PhysicsWorld::For(gameObject());
    if (world_) world_->Add(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::SetPosition(const Vector3& p) {
    if (!Math::IsFinite(p)) return;
    transform()->SetPosition(p);
    // Otherwise a move still pending would outlive the teleport.
    if (runtime_) runtime_->hasMoveTarget = false;
}

void Rigidbody::SetRotation(const Quaternion& r) {
    if (!Math::IsFinite(r)) return;
    transform()->SetRotation(glm::normalize(r));
    if (runtime_) runtime_->hasMoveTarget = false;
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!Math::IsFinite(p)) return;
    if (!runtime_ || !isKinematic) return SetPosition(p);
    // The target is a full pose, so the first of the two move calls fills in the current rotation;
    // a later MoveRotation then keeps this position.
    if (!runtime_->hasMoveTarget) runtime_->moveRotation = rotation();
    runtime_->hasMoveTarget = true;
    runtime_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& r) {
    if (!Math::IsFinite(r)) return;
    if (!runtime_ || !isKinematic) return SetRotation(r);
    if (!runtime_->hasMoveTarget) runtime_->movePosition = position();
    runtime_->hasMoveTarget = true;
    runtime_->moveRotation = glm::normalize(r);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Math::IsFinite(force) || isKinematic) return;
    // With mass 2, an Impulse of 10 adds 5 to velocity now, while an Acceleration of 10 adds 20 to
    // the stored force.
    switch (mode) {
        case ForceMode::Force: if (runtime_) runtime_->force += force; break;
        case ForceMode::Acceleration: if (runtime_) runtime_->force += force * mass; break;
        case ForceMode::Impulse: if (mass > 0.0f) velocity += force / mass; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
    WakeUp();
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Math::IsFinite(torque) || isKinematic || !runtime_) return;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        runtime_->torque += torque;
    } else if (runtime_->body) {
        btRigidBody* b = runtime_->body.get();
        btVector3 dw = b->getInvInertiaTensorWorld() * bt::AxialToBt(torque);
        angularVelocity += bt::AxialFromBt(dw);
    }
    WakeUp();
}

void Rigidbody::WakeUp() {
    // Passing true activates kinematic bodies too; a body set to DISABLE_DEACTIVATION keeps that
    // state.
    if (runtime_ && runtime_->body) runtime_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return runtime_ && runtime_->body && runtime_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
