/*
 * Turns Bullet's manifolds into enter, exit and contact-start callbacks by comparing this step's
 * touching pairs with the sorted sets kept from the last step. Gather splits the manifolds into
 * trigger pairs and solid touches, Update compares both with the stored sets, and Describe copies
 * the details of each new contact. The stored sets are replaced before the first callback runs, so
 * a Drop made during a callback edits the new sets and not a list being walked. Exits go out
 * first, then trigger enters, then contacts.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsRuntime.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using namespace detail;

namespace {

/// Receivers of a callback about `self`: every component of its object and, when the body
/// sits on another object, of the body's object; taken as references so that a callback
/// destroying something is safe.
std::vector<Ref<Component>> Receivers(Collider* self) {
    std::vector<Ref<Component>> out;
    auto addObject = [&](GameObject* go) {
        if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return;
        for (const auto& c : go->components())
            if (c.get() != go->transform()) out.emplace_back(c.get());
    };
    GameObject* own = self->gameObject();
    addObject(own);
    // A body on the collider's own object is already covered; adding that object twice would call
    // each of its components twice.
    if (!self->IsDestroyed())
        if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != own) addObject(rb->gameObject());
    return out;
}

void DeliverTrigger(Collider* self, Collider* other, bool enter) {
    for (Ref<Component>& r : Receivers(self)) {
        // An earlier callback in this loop may have destroyed this receiver, so each reference is
        // tested just before use.
        if (!r) continue;
        if (enter) r->OnTriggerEnter(other);
        else r->OnTriggerExit(other);
    }
}

void DeliverContact(Collider* self, Collider* other, const Vector3& point, const Vector3& normalTowardsSelf,
                    const Vector3& relVel) {
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->IsDestroyed() ? nullptr : other->attachedRigidbody();
    collision.relativeVelocity = relVel;
    collision.contacts.push_back({point, normalTowardsSelf});
    for (Ref<Component>& r : Receivers(self))
        if (r) r->OnCollisionEnter(collision);
}

}  // namespace

bool ContactTracker::Resting(const Collider* c) {
    if (c->IsCharacter()) return false;
    const ColliderRuntime* rt = c->runtime_.Get();
    Rigidbody* body = rt ? rt->body : nullptr;
    // No body means static, which counts as resting. A character never rests, so its pairs are
    // looked at afresh each step.
    return body ? body->IsSleeping() : true;
}

void ContactTracker::Drop(Collider* c) {
    auto involves = [c](const PairKey& k) { return k.a == c || k.b == c; };
    // The exits are queued before the pairs are erased, as the erase loses them. Because they
    // leave triggerPairs_ here, Update cannot find the same exit a second time. Contact pairs have
    // no exit callback and are just forgotten.
    for (const PairKey& k : triggerPairs_)
        if (involves(k)) pendingExits_.push_back(k);
    triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), involves), triggerPairs_.end());
    contactPairs_.erase(std::remove_if(contactPairs_.begin(), contactPairs_.end(), involves), contactPairs_.end());
}

void ContactTracker::Gather(btCollisionDispatcher& dispatcher, std::vector<PairKey>& triggers) {
    touches_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        // A manifold can outlive the touch with no points left in it; that is not a contact.
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(0);
        Collider* c0 = PhysicsWorld::ColliderOf(m->getBody0(), pt.m_index0);
        Collider* c1 = PhysicsWorld::ColliderOf(m->getBody1(), pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        if (c0->isTrigger || c1->isTrigger) {
            // Two triggers never report each other.
            if (c0->isTrigger && c1->isTrigger) continue;
            Collider* trig = c0->isTrigger ? c0 : c1;
            Collider* other = trig == c0 ? c1 : c0;
            triggers.push_back({trig, other, trig->serial(), other->serial()});
            continue;
        }
        // A pair at rest on both sides is as it was: Update keeps it from the last step.
        if (Resting(c0) && Resting(c1)) continue;
        // The lower serial becomes `a`, so a pair has the same key whichever body Bullet lists
        // first. With serial 7 in body 0 and 3 in body 1, `a` is 3 and swapped is true.
        const bool swap = c1->serial() < c0->serial();
        Collider* a = swap ? c1 : c0;
        Collider* b = swap ? c0 : c1;
        touches_.push_back({{a, b, a->serial(), b->serial()}, m, i, swap});
    }
}

ContactTracker::NewContact ContactTracker::Describe(const Touch& t) {
    const btManifoldPoint& pt = t.manifold->getContactPoint(0);
    NewContact nc;
    nc.key = t.key;
    nc.point = bt::FromBt(pt.getPositionWorldOnB());
    // Bullet's normal points from body 1 towards body 0.
    const Vector3 towards0 = bt::FromBt(pt.m_normalWorldOnB);
    // The stored normal must point towards `a`. When swapped, `a` is body 1, so Bullet's normal is
    // turned round.
    nc.normalTowardsA = t.swapped ? -towards0 : towards0;
    // The velocities from before the step: after it, the contact has already stopped them.
    auto velocityOf = [](const btCollisionObject* o) {
        Rigidbody* rb = PhysicsWorld::BodyOf(o);
        return rb ? rb->runtime_->preStepVelocity : Vector3(0.0f);
    };
    const Vector3 v0 = velocityOf(t.manifold->getBody0()), v1 = velocityOf(t.manifold->getBody1());
    // A static side counts as zero velocity. If `a` falls at (0, -5, 0) onto static ground, this
    // is (0, -5, 0), and the ground's own callback gets (0, 5, 0).
    nc.relVelAminusB = t.swapped ? v1 - v0 : v0 - v1;
    return nc;
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    triggers_.clear();
    Gather(dispatcher, triggers_);
    // Sorting is needed both by unique, which drops only neighbouring duplicates, and by the set
    // differences below, which need sorted input.
    std::sort(triggers_.begin(), triggers_.end());
    triggers_.erase(std::unique(triggers_.begin(), triggers_.end()), triggers_.end());
    // Bullet can report one pair in several manifolds (one per compound child): keep the first.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        return x.key == y.key ? x.order < y.order : x.key < y.key;
    });
    touches_.erase(std::unique(touches_.begin(), touches_.end(),
                               [](const Touch& x, const Touch& y) { return x.key == y.key; }),
                   touches_.end());

    std::vector<PairKey> exits;
    // Exits owed by dropped colliders go ahead of those found by comparison. A collider dropped
    // and added again while still inside a trigger therefore gets its exit and then a new enter in
    // the same Update.
    exits.swap(pendingExits_);
    std::set_difference(triggerPairs_.begin(), triggerPairs_.end(), triggers_.begin(), triggers_.end(),
                        std::back_inserter(exits));
    std::vector<PairKey> enters;
    std::set_difference(triggers_.begin(), triggers_.end(), triggerPairs_.begin(), triggerPairs_.end(),
                        std::back_inserter(enters));
    // The new contact set: this step's touches and the pairs that rest on both sides, both in
    // order, so they merge; only touches missing from the old set are starts.
    std::vector<NewContact> started;
    merged_.clear();
    auto old = contactPairs_.begin();
    for (const Touch& t : touches_) {
        // Old pairs sorted before this touch were not seen this step and survive only if both
        // sides rest. An old pair equal to a touch is stepped over here on the next round; it is
        // not added twice, because Gather lets through only pairs with a side that is not resting.
        // Example: old (1,2), (1,5) and touches (1,5), (2,6) give one start, (2,6), and (1,2)
        // stays only if at rest.
        for (; old != contactPairs_.end() && *old < t.key; ++old)
            if (Resting(old->a) && Resting(old->b)) merged_.push_back(*old);
        // Described now, while the manifold is still as the step left it; the callbacks below use
        // the copy.
        if (old == contactPairs_.end() || !(*old == t.key)) started.push_back(Describe(t));
        merged_.push_back(t.key);
    }
    for (; old != contactPairs_.end(); ++old)
        if (Resting(old->a) && Resting(old->b)) merged_.push_back(*old);
    triggerPairs_.swap(triggers_);
    contactPairs_.swap(merged_);

    for (const PairKey& k : exits) {
        DeliverTrigger(k.a, k.b, false);
        DeliverTrigger(k.b, k.a, false);
    }
    for (const PairKey& k : enters) {
        if (k.a->IsDestroyed() || k.b->IsDestroyed()) continue;
        DeliverTrigger(k.a, k.b, true);
        // The first delivery may have destroyed either collider, so both are checked again before
        // the other side is told.
        if (!k.a->IsDestroyed() && !k.b->IsDestroyed()) DeliverTrigger(k.b, k.a, true);
    }
    for (const NewContact& nc : started) {
        if (nc.key.a->IsDestroyed() || nc.key.b->IsDestroyed()) continue;
        DeliverContact(nc.key.a, nc.key.b, nc.point, nc.normalTowardsA, nc.relVelAminusB);
        if (!nc.key.a->IsDestroyed() && !nc.key.b->IsDestroyed())
            DeliverContact(nc.key.b, nc.key.a, nc.point, -nc.normalTowardsA, -nc.relVelAminusB);
    }
}

void ContactTracker::FlushPendingExits() {
    if (pendingExits_.empty()) return;
    std::vector<PairKey> exits;
    // Exits queued by these callbacks go into the emptied member list and wait for the next flush
    // or Update.
    exits.swap(pendingExits_);
    for (const PairKey& k : exits) {
        DeliverTrigger(k.a, k.b, false);
        DeliverTrigger(k.b, k.a, false);
    }
}

}  // namespace engine
