/*
 * Holds a body to another body, or to the world, with a Bullet fixed constraint. Attach can be
 * called repeatedly: it builds the constraint when both bodies are ready, keeps it while they stay
 * the same, and removes it when one is missing. CheckBreak reads the load Bullet wrote into the
 * feedback and destroys the joint when a limit is passed.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"

namespace engine {

FixedJoint::FixedJoint() = default;
FixedJoint::FixedJoint(const FixedJoint& other)
    : Component(other), connectedBody(other.connectedBody), breakForce(other.breakForce), breakTorque(other.breakTorque) {}
FixedJoint::~FixedJoint() = default;

bool FixedJoint::IsActive() const { return runtime_ && runtime_->constraint; }

void FixedJoint::OnEnable() {
    world_ = PhysicsWorld::For(gameObject());
    if (world_) world_->Add(this);
}

void FixedJoint::OnDisable() {
    if (world_) world_->Remove(this);
    world_ = nullptr;
}

void FixedJoint::Attach(PhysicsWorld& world) {
    Rigidbody* own = GetComponent<Rigidbody>();
    auto detach = [&] {
        const bool held = runtime_ && runtime_->constraint;
        // The constraint must leave the Bullet world before Reset lets go of it, or the world
        // would keep a dangling pointer.
        if (held) world.bt()->removeConstraint(runtime_->constraint.get());
        runtime_.Reset();
        if (held && own) world.ApplyCcd(own);
    };
    auto refuse = [&](const std::string& why) {
        // Logged once per joint, since Attach may be refused again and again.
        if (!reported_) Log::Error("FixedJoint on '" + name() + "' " + why + "; it holds nothing");
        reported_ = true;
        detach();
    };
    if (!own || !own->enabled()) return refuse("has no Rigidbody on its object");
    // A set reference that reads empty is a body that was destroyed, not "the world".
    Rigidbody* other = connectedBody.Get();
    if (connectedBody.Handle() && !other) return refuse("is connected to a destroyed body");
    if (other == own) return refuse("is connected to its own body");
    auto ready = [](Rigidbody* rb) { return rb->runtime_ && rb->runtime_->body && rb->runtime_->inWorld; };
    if (!ready(own) || (other && !ready(other))) return detach();
    btRigidBody* a = own->runtime_->body.get();
    btRigidBody* b = other ? other->runtime_->body.get() : &btTypedConstraint::getFixedBody();
    // The same two bodies keep their constraint. Building it again would take the current, perhaps
    // slightly drifted, pose as the new rest pose.
    if (runtime_ && runtime_->a == a && runtime_->b == b) return;
    detach();

    // Hold the bodies as they are now: body B's frame is A's pose seen from B.
    const btTransform frameA = btTransform::getIdentity();
    // With A at (0, 3, 0) and B at (0, 1, 0), both unrotated, frame B sits at (0, 2, 0).
    const btTransform frameB = b->getWorldTransform().inverse() * a->getWorldTransform();
    auto* rt = new detail::JointRuntime;
    rt->a = a;
    rt->b = b;
    rt->constraint = std::make_unique<btFixedConstraint>(*a, *b, frameA, frameB);
    // Bullet keeps this pointer and writes to it while solving, so the feedback lives in the same
    // runtime as the constraint.
    rt->constraint->setJointFeedback(&rt->feedback);
    rt->constraint->enableFeedback(true);
    runtime_.Reset(rt, &detail::DeleteRuntime<detail::JointRuntime>);
    // Jointed bodies do not collide with each other (an item resting on the bed it is held to).
    world.bt()->addConstraint(rt->constraint.get(), true);
    world.ApplyCcd(own);
}

void FixedJoint::CheckBreak(float dt) {
    if (!IsActive()) return;
    const btJointFeedback& f = runtime_->feedback;
    const float force = f.m_appliedForceBodyA.length();
    const float torque = f.m_appliedTorqueBodyA.length();
    // Passing either limit is enough; a load equal to the limit still holds.
    if (force > breakForce || torque > breakTorque) {
        Log::Info("FixedJoint on '" + name() + "' broke");
        Destroy(this);
    }
}

}  // namespace engine
