/*
 * Keeps a Bullet world in line with one scene's colliders, rigid bodies, fixed joints and
 * vehicles. Adding a component lists it and raises `dirty_`; SyncStructure then decides which body
 * owns each collider and builds the Bullet objects. SyncPlacement pushes poses, settings,
 * velocities and forces in, the simulation runs, and WriteBack copies the result out to transforms
 * and components. Changes made by the game are found by comparing the public fields with the
 * applied, read and written values kept in each BodyRuntime, so a new path that writes to either
 * side must keep those in step. Shapes belong to the colliders and Bullet holds bare pointers to
 * them, which is why objects leave the world before anything is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/Log.h"

namespace engine {

using namespace detail;

namespace {

template <class T>
void EraseValue(std::vector<T*>& list, T* value) {
    // Takes out every occurrence and keeps the order of the rest; a value that is not listed
    // changes nothing.
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

/// World placement of a collider's shape: its transform, moved to its centre.
btTransform ShapePose(const Collider* c, bool upright) {
    const Transform* t = c->transform();
    // An upright shape keeps the world's axes: the turn is dropped and the centre is added as it
    // stands, so a centre of (0, 1, 0) stays one unit up however the transform leans.
    Quaternion rot = upright ? Math::Identity : t->rotation();
    Vector3 pos = upright ? t->position() + c->center : t->TransformPoint(c->center);
    return bt::ToBt(pos, rot);
}

/// Changes when the transform or any ancestor is written (each write raises that transform's
/// version) or the chain of parents changes. Far cheaper than the world pose it stands for.
bool SameTransform(const btTransform& a, const btTransform& b) {
    // The comparison is exact, without tolerance: the smallest change of the pose counts as a
    // move.
    return a.getOrigin() == b.getOrigin() && a.getRotation() == b.getRotation();
}

/// Within float noise of no offset and no turn (10 micrometres, 20 microradians).
bool AtOrigin(const btTransform& t) {
    constexpr btScalar kNear = 1e-5f;
    const btQuaternion q = t.getRotation();
    // Squared lengths save the roots. The x, y, z part of a unit quaternion is as long as the sine
    // of half the angle, so a limit of 1e-5 allows a turn of about 2e-5 radians. Leaving w out
    // lets q and -q, which are the same turn, both pass.
    return t.getOrigin().length2() < kNear * kNear && btVector3(q.x(), q.y(), q.z()).length2() < kNear * kNear;
}

/// A trigger's second user index while it rests: it was neither made nor moved before this step.
constexpr int kRestingTrigger = 1;

/// Bullet's dispatcher, except that a resting trigger is not tested against a body asleep in
/// or beside it: neither has moved since their last test, whose contact Bullet keeps, so the
/// trigger still holds what it held. A town's truck asleep in its bed volume would otherwise
/// cost a box-against-compound test per part every step. Triggers stay awake for Bullet
/// otherwise, so its broadphase files them as before.
class RestingDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // A pair comes in no fixed order, so either object may be the trigger and both ways round
        // are tried.
        if (RestsBy(a, b) || RestsBy(b, a)) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }

private:
    static bool RestsBy(const btCollisionObject* trigger, const btCollisionObject* other) {
        return trigger->getUserIndex2() == kRestingTrigger && other->getActivationState() == ISLAND_SLEEPING;
    }
};

// Counts the parents above a transform: 0 for a root, 2 for a grandchild. The transform must not
// be null.
int Depth(const Transform* t) {
    int d = 0;
    for (; t->parent(); t = t->parent()) ++d;
    return d;
}

}  // namespace

// The world keeps bare pointers to the other four parts, so they are made first. The header
// declares them in this same order, and members are destroyed in reverse, so `world_` goes before
// what it points to.
PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<RestingDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    world_->setGravity(bt::ToBt(Physics::gravity()));
    // Resting objects keep their bounds; whatever moves one (a teleport, a moved static) wakes it.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every component has left before its scene goes; anything still here (an object
    // moved out of the scene) is cut loose so it never points at a dead world.
    for (VehicleController* v : std::vector(vehicles_)) {
        v->runtime_.Reset();
        v->world_ = nullptr;
    }
    // Joints go before bodies, because removing a constraint makes Bullet reach into both bodies
    // it links.
    for (FixedJoint* j : std::vector(joints_)) {
        if (j->runtime_ && j->runtime_->constraint) world_->removeConstraint(j->runtime_->constraint.get());
        j->runtime_.Reset();
        j->world_ = nullptr;
    }
    for (Rigidbody* b : std::vector(bodies_)) {
        RemoveBodyFromWorld(b);
        b->runtime_.Reset();
        b->world_ = nullptr;
    }
    // Colliders go last: they own the shapes that the bodies' compounds, or the bodies themselves,
    // point at.
    for (Collider* c : std::vector(colliders_)) {
        RemoveStandalone(c);
        c->runtime_.Reset();
        c->world_ = nullptr;
    }
}

PhysicsWorld* PhysicsWorld::For(const GameObject* object) {
    Scene* scene = object ? object->scene() : nullptr;
    if (!scene || !scene->IsLive()) return nullptr;
    // The result is not used; the call is made for its effect on the engine. PhysicsSystem is what
    // drives Step and FlushPendingExits on this world.
    Engine::System<PhysicsSystem>();
    return &scene->Extension<PhysicsWorld>();
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object) return nullptr;
    switch (static_cast<OwnerKind>(object->getUserIndex())) {
        case OwnerKind::Collider: return static_cast<Collider*>(object->getUserPointer());
        case OwnerKind::Body: {
            auto* rb = static_cast<Rigidbody*>(object->getUserPointer());
            const auto& list = rb->runtime_->colliders;
            if (list.empty()) return nullptr;
            // An index outside the list falls back to the first collider: with three colliders, -1
            // and 5 both give number 0. This also serves a body that uses its one collider's shape
            // directly and so has no compound children. The lookup relies on RebuildBody adding
            // children in the order of this list.
            if (childIndex < 0 || childIndex >= static_cast<int>(list.size())) childIndex = 0;
            return list[childIndex];
        }
        default: return nullptr;
    }
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    // The user pointer has no type of its own, so the kind must be checked before the cast; a
    // standalone object's pointer is a Collider.
    if (!object || static_cast<OwnerKind>(object->getUserIndex()) != OwnerKind::Body) return nullptr;
    return static_cast<Rigidbody*>(object->getUserPointer());
}

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
    // The new runtime has neither shape nor object, which is how SyncStructure knows that it still
    // has to make the shape.
    c->runtime_.Reset(new ColliderRuntime, &DeleteRuntime<ColliderRuntime>);
    colliders_.push_back(c);
    dirty_ = true;
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->runtime_) {
        RemoveStandalone(c);
        if (Rigidbody* b = c->runtime_->body) {
            // The compound still points at this collider's shape: take the body out until it
            // is rebuilt without it.
            RemoveBodyFromWorld(b);
            MarkBodyDirty(b);
        }
    }
    contacts_.Drop(c);
    EraseValue(colliders_, c);
    // The runtime names the body, so this must come before the reset below.
    if (c->runtime_ && c->runtime_->body) EraseValue(c->runtime_->body->runtime_->colliders, c);
    // This frees the shape, so it comes last, once no object in the world uses it any more.
    c->runtime_.Reset();
}

void PhysicsWorld::Add(Rigidbody* b) {
    b->runtime_.Reset(new BodyRuntime, &DeleteRuntime<BodyRuntime>);
    bodies_.push_back(b);
    // Colliders below may now belong to this body.
    dirty_ = true;
}

void PhysicsWorld::Remove(Rigidbody* b) {
    if (!b->runtime_) return;
    for (VehicleController* v : vehicles_)
        if (v->runtime_ && v->runtime_->chassis == b->runtime_->body.get()) {
            // The vehicle acts on this Bullet body, so its action must leave the world before the
            // body is freed. The component stays in `vehicles_` and gets another Attach at the
            // next structure sync.
            world_->removeAction(v->runtime_->vehicle.get());
            v->runtime_.Reset();
        }
    DetachJointsOf(b);
    RemoveBodyFromWorld(b);
    for (Collider* c : b->runtime_->colliders) {
        // With neither a body nor an object, the collider is no longer skipped by SyncStructure:
        // it goes to another body further up its parents if there is one, and otherwise becomes a
        // standalone object.
        if (c->runtime_) c->runtime_->body = nullptr;
        contacts_.Drop(c);
    }
    EraseValue(bodies_, b);
    b->runtime_.Reset();
    dirty_ = true;
}

void PhysicsWorld::Add(FixedJoint* j) {
    joints_.push_back(j);
    dirty_ = true;
}

void PhysicsWorld::Remove(FixedJoint* j) {
    if (j->runtime_ && j->runtime_->constraint) world_->removeConstraint(j->runtime_->constraint.get());
    j->runtime_.Reset();
    EraseValue(joints_, j);
    // The joint may have been what kept this body's continuous detection off. It must already be
    // reset and unlisted here, or ApplyCcd would still count it.
    if (Rigidbody* own = j->GetComponent<Rigidbody>(); own && own->world_ == this) ApplyCcd(own);
}

void PhysicsWorld::ApplyCcd(Rigidbody* b) {
    BodyRuntime* rt = b->runtime_.Get();
    btRigidBody* body = rt ? rt->body.get() : nullptr;
    if (!body) return;
    // Only the `a` side of a joint counts as carried, and only when the other side is a real body.
    // A body fixed to the world itself, or standing on the `b` side, keeps its sweep.
    const bool carried = std::any_of(joints_.begin(), joints_.end(), [body](const FixedJoint* j) {
        const JointRuntime* jr = j->runtime_.Get();
        return jr && jr->constraint && jr->a == body && jr->b != &btTypedConstraint::getFixedBody();
    });
    if (b->collisionDetectionMode == CollisionDetectionMode::Continuous && !rt->colliders.empty() && !carried) {
        btVector3 lo, hi;
        // The bounds are taken in the body's own axes, so the result does not depend on how it is
        // turned at the moment.
        body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        float smallest = std::min({ext.x(), ext.y(), ext.z()});
        // Bullet sweeps a sphere once the body travels further than the threshold in a step.
        // Bounds of 2 by 1 by 0.4 give a threshold of 0.2 and a radius of 0.16; the sphere, 0.32
        // across, fits within the thinnest side.
        body->setCcdMotionThreshold(smallest * 0.5f);
        body->setCcdSweptSphereRadius(smallest * 0.4f);
    } else {
        // A threshold of zero turns the sweep off in Bullet, so the radius left from before has no
        // effect.
        body->setCcdMotionThreshold(0.0f);
    }
}

void PhysicsWorld::Add(VehicleController* v) {
    vehicles_.push_back(v);
    dirty_ = true;
}

void PhysicsWorld::Remove(VehicleController* v) {
    // The world holds a bare pointer to the action, so it must be taken out before the reset
    // destroys it.
    if (v->runtime_ && v->runtime_->vehicle) world_->removeAction(v->runtime_->vehicle.get());
    v->runtime_.Reset();
    EraseValue(vehicles_, v);
}

void PhysicsWorld::MarkBodyDirty(Rigidbody* b) {
    // Both flags are needed: without `dirty_` SyncStructure returns at once, and without
    // `needsRebuild` it passes this body over.
    if (b->runtime_) b->runtime_->needsRebuild = true;
    dirty_ = true;
}

// Takes out the constraints that use this body on either side. The joints stay in `joints_`, so
// the next sync calls Attach on them again. A body that has not been built yet has nothing to
// detach.
void PhysicsWorld::DetachJointsOf(Rigidbody* b) {
    btRigidBody* rb = b->runtime_ ? b->runtime_->body.get() : nullptr;
    if (!rb) return;
    for (FixedJoint* j : joints_) {
        auto* rt = j->runtime_.Get();
        if (rt && rt->constraint && (rt->a == rb || rt->b == rb)) {
            world_->removeConstraint(rt->constraint.get());
            j->runtime_.Reset();
        }
    }
    dirty_ = true;
}

// ---- building ----

void PhysicsWorld::AddStandalone(Collider* c) {
    ColliderRuntime& rt = *c->runtime_;
    if (!rt.shape) return;
    rt.object = std::make_unique<btCollisionObject>();
    rt.object->setCollisionShape(rt.shape.get());
    rt.object->setUserPointer(c);
    rt.object->setUserIndex(static_cast<int>(OwnerKind::Collider));
    // Bullet lets a pair meet only if each side's mask holds the other's group. A trigger (16,
    // mask 37) and a character (32, mask 17) meet; a character and a static (2, mask 33) do not,
    // since 17 lacks the bit 2.
    int groupBits = group::Static, mask = group::StaticMask;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // The trigger test comes first, so a character marked as a trigger is filed as a trigger,
    // though its pose is still upright.
    if (c->isTrigger) {
        groupBits = group::Trigger;
        mask = group::TriggerMask;
        flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    } else if (c->IsCharacter()) {
        groupBits = group::Character;
        mask = group::CharacterMask;
        flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rt.object->setCollisionFlags(flags);
    rt.lastPose = ShapePose(c, c->IsCharacter());
    rt.object->setWorldTransform(rt.lastPose);
    rt.object->setInterpolationWorldTransform(rt.lastPose);
    // Triggers and characters must keep meeting resting bodies. A static rests, so a body asleep
    // on it is not tested against it every step; moving it wakes what it touched.
    rt.object->setActivationState(c->isTrigger || c->IsCharacter() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    world_->addCollisionObject(rt.object.get(), groupBits, mask);
    rt.inWorld = true;
    standalones_.push_back({c, c->transform()});
    if (c->isTrigger) WakeTrigger(c);
    if (!c->IsCharacter()) {
        // Triggers are counted as well as solid statics. Each arrival restarts the wait in
        // OptimizeSettledStatics, so a scene still being filled is not rebuilt over and over.
        ++staticsSinceOptimize_;
        stepsSinceStaticAdd_ = 0;
    }
}

void PhysicsWorld::RemoveStandalone(Collider* c) {
    ColliderRuntime* rt = c->runtime_.Get();
    // Does nothing for a collider without its own object, so callers need not ask whether it
    // belongs to a body. The shape is kept, and a body can take it over.
    if (!rt || !rt->object) return;
    if (rt->inWorld) world_->removeCollisionObject(rt->object.get());
    rt->inWorld = false;
    rt->object.reset();
    std::erase_if(standalones_, [c](const Standalone& s) { return s.collider == c; });
    // RestTriggers uses the object of each listed trigger without checking it, so none may stay
    // listed once its object is gone.
    std::erase(wokenTriggers_, c);
}

void PhysicsWorld::WakeTrigger(Collider* c) {
    // The trigger must already have its object. Any index other than `kRestingTrigger` makes the
    // dispatcher test it against sleeping bodies again.
    c->runtime_->object->setUserIndex2(0);
    c->runtime_->wokenAt = steps_;
    if (std::find(wokenTriggers_.begin(), wokenTriggers_.end(), c) == wokenTriggers_.end()) wokenTriggers_.push_back(c);
}

void PhysicsWorld::RestTriggers() {
    std::erase_if(wokenTriggers_, [this](Collider* c) {
        ColliderRuntime& rt = *c->runtime_;
        // A trigger woken while `steps_` is 7 stays awake through the coming step, however often
        // placement is synced before it. After that step `steps_` is 8, the numbers differ, and
        // the next sync lets it rest.
        if (rt.wokenAt == steps_) return false;
        rt.object->setUserIndex2(kRestingTrigger);
        return true;
    });
}

// The btRigidBody itself lives on with its pose and velocity, so it can be added back. Calling
// this twice is harmless.
void PhysicsWorld::RemoveBodyFromWorld(Rigidbody* b) {
    BodyRuntime* rt = b->runtime_.Get();
    if (!rt || !rt->inWorld) return;
    world_->removeRigidBody(rt->body.get());
    rt->inWorld = false;
}

void PhysicsWorld::RebuildBody(Rigidbody* b) {
    BodyRuntime& rt = *b->runtime_;
    RemoveBodyFromWorld(b);
    rt.colliders.clear();
    for (Collider* c : colliders_)
        if (c->runtime_ && c->runtime_->body == b && c->runtime_->shape) rt.colliders.push_back(c);
    // Sorting by serial makes the child order independent of the order of registration. Index i in
    // this list is child i of the compound, which ColliderOf depends on.
    std::sort(rt.colliders.begin(), rt.colliders.end(),
              [](const Collider* x, const Collider* y) { return x->serial() < y->serial(); });

    const Transform* bt = b->transform();
    const Vector3 bodyPos = bt->position();
    const Quaternion invRot = glm::inverse(bt->rotation());
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rt.colliders.size()));
    for (Collider* c : rt.colliders) {
        const Transform* ct = c->transform();
        // The shape's world centre is brought into the body's axes: for an unturned body at (10,
        // 0, 0), a centre at (12, 1, 0) becomes (2, 1, 0).
        Vector3 local = invRot * (ct->TransformPoint(c->center) - bodyPos);
        Quaternion localRot = invRot * ct->rotation();
        compound->addChildShape(bt::ToBt(local, localRot), c->runtime_->shape.get());
    }
    btCollisionShape* shape = compound.get();
    if (rt.colliders.empty()) {
        if (!rt.emptyShape) rt.emptyShape = std::make_unique<btEmptyShape>();
        shape = rt.emptyShape.get();
        compound.reset();
    } else if (rt.colliders.size() == 1 && AtOrigin(compound->getChildTransform(0))) {
        // A compound of one shape at its origin is that shape, only slower to collide and cast.
        shape = compound->getChildShape(0);
        compound.reset();
    }
    if (!rt.body) {
        // The mass of 1 only stands in until ApplyBodySettings sets the real one. There is no
        // motion state, so poses are exchanged directly through the body's world transform.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape);
        rt.body = std::make_unique<btRigidBody>(info);
        rt.body->setUserPointer(b);
        rt.body->setUserIndex(static_cast<int>(OwnerKind::Body));
        // Gravity is set per body in ApplyBodySettings; without this flag Bullet would put the
        // world's gravity on the body whenever it is added.
        rt.body->setFlags(rt.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rt.body->setLinearVelocity(bt::ToBt(b->velocity));
        rt.body->setAngularVelocity(bt::AxialToBt(b->angularVelocity));
        rt.readVelocity = b->velocity;
        rt.readAngular = b->angularVelocity;
    } else {
        rt.body->setCollisionShape(shape);
    }
    // The old compound is destroyed by this assignment, so it has to come after the body was given
    // its new shape.
    rt.compound = std::move(compound);
    btTransform pose = bt::ToBt(bodyPos, bt->rotation());
    rt.body->setWorldTransform(pose);
    rt.body->setInterpolationWorldTransform(pose);
    rt.writtenTransform = bt;
    rt.writtenVersion = bt->version();
    rt.needsRebuild = false;
    rt.appliedMass = -1.0f;  // forces ApplyBodySettings to add it back
    ApplyBodySettings(b);
}

// Takes the body out, changes it and adds it again, because its collision group and mask are fixed
// when it is added. The values applied are then recorded for SyncPlacement to compare with.
void PhysicsWorld::ApplyBodySettings(Rigidbody* b) {
    BodyRuntime& rt = *b->runtime_;
    btRigidBody* body = rt.body.get();
    if (!body) return;
    bool kinematic = b->isKinematic;
    // Written as a negation so that a mass that is not a number is caught along with zero and
    // negative ones.
    if (!kinematic && !(b->mass > 0.0f)) {
        if (!rt.misconfiguredReported)
            Log::Error("Rigidbody on '" + b->name() + "' has no mass and is not kinematic; it is held in place");
        rt.misconfiguredReported = true;
        kinematic = true;
    }
    const bool ccd = b->collisionDetectionMode == CollisionDetectionMode::Continuous;
    const bool wasKinematic = rt.appliedKinematic;
    RemoveBodyFromWorld(b);

    int flags = body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) {
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setMassProps(0.0f, btVector3(0, 0, 0));
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
        body->setActivationState(DISABLE_DEACTIVATION);
        // A held body does not move by itself; keeping the speed it had when it was taken
        // would fling it away when it is let go.
        if (!wasKinematic) b->velocity = b->angularVelocity = Vector3(0.0f);
    } else {
        body->setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        // An empty shape has no inertia to offer, and Bullet would read zero as a body that cannot
        // turn. A mass of 20 gets 2 about each axis instead.
        if (rt.colliders.empty()) inertia = btVector3(1, 1, 1) * (0.1f * b->mass);
        else body->getCollisionShape()->calculateLocalInertia(b->mass, inertia);
        body->setMassProps(b->mass, inertia);
        // The state has to be forced: plain setActivationState leaves DISABLE_DEACTIVATION in
        // place, so a body that was kinematic could never sleep again.
        body->forceActivationState(rt.neverSleep ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body->setDeactivationTime(0.0f);
        // Bullet's own velocities were zeroed while the body was held, so it starts from the
        // component's fields, including anything the game set there meanwhile.
        if (wasKinematic) {
            body->setLinearVelocity(bt::ToBt(b->velocity));
            body->setAngularVelocity(bt::AxialToBt(b->angularVelocity));
        }
    }
    body->updateInertiaTensor();
    // Bullet's damping is a fraction, so a drag of 3 acts as 1 and a negative one as 0.
    body->setDamping(std::clamp(b->drag, 0.0f, 1.0f), std::clamp(b->angularDrag, 0.0f, 1.0f));
    ApplyCcd(b);
    // Interpolating from a stale pose would give a kinematic body a velocity it never had.
    body->setInterpolationWorldTransform(body->getWorldTransform());

    const int groupBits = kinematic ? group::Kinematic : group::Dynamic;
    // A body without colliders gets an empty mask and meets nothing, but it still moves.
    const int mask = rt.colliders.empty() ? 0 : (kinematic ? group::KinematicMask : group::DynamicMask);
    world_->addRigidBody(body, groupBits, mask);
    // Bullet stores gravity multiplied by the mass, so this must follow setMassProps.
    body->setGravity(b->useGravity && !kinematic ? bt::ToBt(Physics::gravity()) : btVector3(0, 0, 0));
    rt.inWorld = true;
    rt.appliedMass = b->mass;
    rt.appliedKinematic = kinematic;
    rt.appliedGravity = b->useGravity;
    rt.appliedCcd = ccd;
    rt.appliedDrag = b->drag;
    rt.appliedAngularDrag = b->angularDrag;
    rt.readVelocity = b->velocity;
    rt.readAngular = b->angularVelocity;
}

void PhysicsWorld::SyncStructure() {
    if (!dirty_) return;
    dirty_ = false;
    for (Collider* c : colliders_) {
        ColliderRuntime& rt = *c->runtime_;
        // The shape is made once, with the world scale of that moment. If none can be made, the
        // collider is skipped and tried again at the next structure sync.
        if (!rt.shape && !rt.object) {
            rt.shape.reset(c->MakeShape(c->transform()->lossyScale(), rt));
            if (!rt.shape) continue;
        }
        Rigidbody* owner = nullptr;
        if (!c->isTrigger && !c->IsCharacter()) {
            // The search starts at the collider's own object and climbs, so the nearest body
            // registered in this world wins. Triggers and characters are left out and always stand
            // alone.
            for (Transform* t = c->transform(); t && !owner; t = t->parent())
                for (Rigidbody* rb : t->gameObject()->GetComponents<Rigidbody>())
                    if (rb->world_ == this && rb->runtime_) {
                        owner = rb;
                        break;
                    }
            if (owner && dynamic_cast<MeshCollider*>(c)) {
                Log::Error("MeshCollider on '" + c->name() + "' can't move with a Rigidbody; it stays static");
                owner = nullptr;
            }
        }
        // Skips a collider whose owner is unchanged. A new static has no owner and no body either,
        // but it has no object yet, so it goes on to AddStandalone.
        if (owner == rt.body && (owner || rt.object)) continue;
        if (rt.body) MarkBodyDirty(rt.body);
        if (owner) {
            RemoveStandalone(c);
            rt.body = owner;
            MarkBodyDirty(owner);
        } else {
            rt.body = nullptr;
            AddStandalone(c);
        }
    }
    // MarkBodyDirty raised the flag again in the loop above; the rebuilds that follow settle those
    // requests.
    dirty_ = false;
    // Bodies wait until every collider has its owner, since RebuildBody gathers colliders by that
    // field. Joints and vehicles attach last, when the Bullet bodies exist.
    for (Rigidbody* b : bodies_)
        if (b->runtime_->needsRebuild) RebuildBody(b);
    for (FixedJoint* j : joints_) j->Attach(*this);
    for (VehicleController* v : vehicles_) v->Attach(*this);
}

void PhysicsWorld::PlaceStandalone(Standalone& s, std::uint64_t generation) {
    // A town's hundreds of static colliders never move: skip working out their poses.
    if (s.transform->chainMoved() <= s.placedThrough) return;
    s.placedThrough = generation;
    Collider* c = s.collider;
    ColliderRuntime* rt = c->runtime_.Get();
    if (!rt || !rt->object || !rt->inWorld) return;
    btTransform pose = ShapePose(c, c->IsCharacter());
    if (SameTransform(pose, rt->lastPose)) return;
    rt->lastPose = pose;
    const btBroadphaseProxy* proxy = rt->object->getBroadphaseHandle();
    // The old bounds are copied before updateSingleAabb overwrites them in the proxy.
    btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
    rt->object->setWorldTransform(pose);
    world_->updateSingleAabb(rt->object.get());
    if (c->isTrigger) WakeTrigger(c);
    if (rt->object->getActivationState() == ISLAND_SLEEPING) {
        // The box covers both the old and the new place: a static moved from x 0..1 to x 5..6
        // wakes bodies in 0..6. Those that rested on it must fall, and those it now touches must
        // react.
        lo.setMin(proxy->m_aabbMin);
        hi.setMax(proxy->m_aabbMax);
        WakeBodiesIn(lo, hi);
    }
}

void PhysicsWorld::WakeBodiesIn(const btVector3& lo, const btVector3& hi) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // Only bodies are woken; a static must keep its sleeping state, by which
            // PlaceStandalone recognises it.
            if (BodyOf(object)) object->activate(true);
            return true;
        }
    } waker;
    broadphase_->aabbTest(lo, hi, waker);
}

void PhysicsWorld::SyncPlacement() {
    SyncStructure();
    for (FixedJoint* j : std::vector(joints_)) j->Attach(*this);
    const std::uint64_t generation = Transform::NextMoveGeneration();
    for (Standalone& s : standalones_) PlaceStandalone(s, generation);
    // Runs after the placement above, so a trigger that has just moved is still awake for the
    // coming step.
    RestTriggers();
    for (Rigidbody* b : bodies_) {
        BodyRuntime& rt = *b->runtime_;
        btRigidBody* body = rt.body.get();
        if (!body || !rt.inWorld) continue;
        // Must follow the same rule as ApplyBodySettings, or the settings would be applied again
        // at every sync.
        const bool effectiveKinematic = b->isKinematic || !(b->mass > 0.0f);
        if (b->mass != rt.appliedMass || effectiveKinematic != rt.appliedKinematic || b->useGravity != rt.appliedGravity ||
            (b->collisionDetectionMode == CollisionDetectionMode::Continuous) != rt.appliedCcd || b->drag != rt.appliedDrag ||
            b->angularDrag != rt.appliedAngularDrag)
            ApplyBodySettings(b);
        Transform* t = b->transform();
        if (rt.appliedKinematic) {
            if (rt.hasMoveTarget) t->SetPositionAndRotation(rt.movePosition, rt.moveRotation);
            rt.hasMoveTarget = false;
            // The interpolation pose is left at the old place on purpose: Bullet takes a kinematic
            // body's velocity from the difference. A move of 0.1 in a step of 0.02 seconds gives 5
            // per second, which pushes what it touches.
            body->setWorldTransform(bt::ToBt(t->position(), t->rotation()));
            continue;
        }
        if (rt.hasMoveTarget) {
            // For a dynamic body the target is a teleport: the write raises the transform's
            // version, and the check below passes the pose on to Bullet.
            t->SetPositionAndRotation(rt.movePosition, rt.moveRotation);
            rt.hasMoveTarget = false;
        }
        if (t != rt.writtenTransform || t->version() != rt.writtenVersion) {
            // The game placed the body itself (or re-parented it, which keeps the world pose).
            btTransform pose = bt::ToBt(t->position(), t->rotation());
            body->setWorldTransform(pose);
            body->setInterpolationWorldTransform(pose);
            body->activate(true);
            rt.writtenTransform = t;
            rt.writtenVersion = t->version();
        }
        // `readVelocity` holds what the component was last given, so a difference means that the
        // game wrote the field. A value that is not finite stops the body instead of entering the
        // solver.
        if (b->velocity != rt.readVelocity) {
            body->setLinearVelocity(Math::IsFinite(b->velocity) ? bt::ToBt(b->velocity) : btVector3(0, 0, 0));
            body->activate(true);
        }
        if (b->angularVelocity != rt.readAngular) {
            body->setAngularVelocity(Math::IsFinite(b->angularVelocity) ? bt::AxialToBt(b->angularVelocity) : btVector3(0, 0, 0));
            body->activate(true);
        }
        rt.preStepVelocity = bt::FromBt(body->getLinearVelocity());
        if (rt.force != Vector3(0.0f)) body->applyCentralForce(bt::ToBt(rt.force));
        if (rt.torque != Vector3(0.0f)) body->applyTorque(bt::AxialToBt(rt.torque));
        // Bullet keeps the sum until the step uses it. Clearing here stops a second sync before
        // that step from adding the same push twice.
        rt.force = rt.torque = Vector3(0.0f);
    }
}

// ---- stepping ----

void PhysicsWorld::Step(float dt) {
    SyncPlacement();
    // With no substeps allowed, Bullet takes a single step of exactly `dt` and carries no leftover
    // time over to the next call.
    world_->stepSimulation(dt, 0, dt);
    ++steps_;
    OptimizeSettledStatics();
    // Bodies are written back before joints, contacts and vehicles are handled, so those see the
    // placements of this step.
    WriteBack();
    for (FixedJoint* j : std::vector(joints_)) j->CheckBreak(dt);
    contacts_.Update(*dispatcher_);
    // The loop runs over its own list of refs and tests each before use, so it does not depend on
    // `vehicles_` staying unchanged.
    std::vector<Ref<VehicleController>> vehicles(vehicles_.begin(), vehicles_.end());
    for (auto& v : vehicles)
        if (v) v->PhysicsStep(dt);
}

void PhysicsWorld::OptimizeSettledStatics() {
    // Bullet's broadphase files objects that stay put into its fixed tree one by one, a few
    // steps after they arrive, and barely rebalances it; every ray and sweep walks that tree.
    // A scene's worth of statics (a town) gets one balanced rebuild instead.
    constexpr int kBatch = 64;
    constexpr int kSettleSteps = 4;
    // The second count only grows once the batch is full. With 64 statics added in one sync it
    // goes 1, 2, 3, 4 and the rebuild comes in the fourth step, counting the one that added them;
    // 63 never cause it.
    if (staticsSinceOptimize_ < kBatch || ++stepsSinceStaticAdd_ < kSettleSteps) return;
    // The cast holds because the constructor makes a btDbvtBroadphase; changing that type means
    // changing this line.
    static_cast<btDbvtBroadphase&>(*broadphase_).optimize();
    staticsSinceOptimize_ = 0;
}

void PhysicsWorld::WriteBack() {
    // Parents first, so a child body's world placement is not shifted by its parent's write.
    std::vector<std::pair<int, Rigidbody*>> order;
    order.reserve(bodies_.size());
    for (Rigidbody* b : bodies_) {
        BodyRuntime& rt = *b->runtime_;
        if (!rt.body || !rt.inWorld || rt.appliedKinematic) continue;
        if (!rt.body->isActive()) {
            // Asleep: nothing moved.
            b->velocity = rt.readVelocity = Vector3(0.0f);
            b->angularVelocity = rt.readAngular = Vector3(0.0f);
            continue;
        }
        order.emplace_back(Depth(b->transform()), b);
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : order) {
        BodyRuntime& rt = *b->runtime_;
        btRigidBody* body = rt.body.get();
        const btTransform& pose = body->getWorldTransform();
        Vector3 p = bt::FromBt(pose.getOrigin());
        Quaternion q = bt::FromBt(pose.getRotation());
        if (!Math::IsFinite(p) || !Math::IsFinite(q)) {
            // Never hand the game a broken placement: put the body back where it was, at rest.
            Log::Error("Rigidbody on '" + b->name() + "' left the simulation's range; it was reset");
            Transform* t = b->transform();
            // The transform has not been written in this pass, so it still holds the last
            // placement before the failure.
            btTransform back = bt::ToBt(t->position(), t->rotation());
            body->setWorldTransform(back);
            body->setLinearVelocity(btVector3(0, 0, 0));
            body->setAngularVelocity(btVector3(0, 0, 0));
            b->velocity = rt.readVelocity = Vector3(0.0f);
            b->angularVelocity = rt.readAngular = Vector3(0.0f);
            continue;
        }
        Transform* t = b->transform();
        t->SetPositionAndRotation(p, glm::normalize(q));
        rt.writtenTransform = t;
        // Recorded after the write, so the next SyncPlacement does not take it for a teleport by
        // the game and wake the body.
        rt.writtenVersion = t->version();
        b->velocity = rt.readVelocity = bt::FromBt(body->getLinearVelocity());
        b->angularVelocity = rt.readAngular = bt::AxialFromBt(body->getAngularVelocity());
    }
}

}  // namespace engine
