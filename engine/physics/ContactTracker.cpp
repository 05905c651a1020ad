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
    if (!self->IsDestroyed())
        if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != own) addObject(rb->gameObject());
    return out;
}

void DeliverTrigger(Collider* self, Collider* other, bool enter) {
    for (Ref<Component>& r : Receivers(self)) {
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

void ContactTracker::Drop(Collider* c) {
    auto involves = [c](const PairKey& k) { return k.pa == c || k.pb == c; };
    for (const PairKey& k : triggerPairs_)
        if (involves(k)) pendingExits_.push_back(k);
    triggerPairs_.erase(std::remove_if(triggerPairs_.begin(), triggerPairs_.end(), involves), triggerPairs_.end());
    contactPairs_.erase(std::remove_if(contactPairs_.begin(), contactPairs_.end(), involves), contactPairs_.end());
}

void ContactTracker::Gather(btCollisionDispatcher& dispatcher, std::vector<PairKey>& triggers,
                            std::vector<NewContact>& contacts) {
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& pt = m->getContactPoint(0);
        Collider* c0 = PhysicsWorld::ColliderOf(m->getBody0(), pt.m_index0);
        Collider* c1 = PhysicsWorld::ColliderOf(m->getBody1(), pt.m_index1);
        if (!c0 || !c1 || c0 == c1) continue;
        if (c0->isTrigger || c1->isTrigger) {
            if (c0->isTrigger && c1->isTrigger) continue;
            Collider* trig = c0->isTrigger ? c0 : c1;
            Collider* other = trig == c0 ? c1 : c0;
            triggers.push_back({Ref<Collider>(trig), Ref<Collider>(other), trig, other, trig->serial(), other->serial()});
            continue;
        }
        NewContact nc;
        const bool swap = c1->serial() < c0->serial();
        Collider* a = swap ? c1 : c0;
        Collider* b = swap ? c0 : c1;
        nc.key = {Ref<Collider>(a), Ref<Collider>(b), a, b, a->serial(), b->serial()};
        nc.point = bt::FromBt(pt.getPositionWorldOnB());
        // Bullet's normal points from body 1 towards body 0.
        Vector3 towards0 = bt::FromBt(pt.m_normalWorldOnB);
        nc.normalTowardsA = swap ? -towards0 : towards0;
        // The velocities from before the step: after it, the contact has already stopped them.
        auto velocityOf = [](const btCollisionObject* o) {
            Rigidbody* rb = PhysicsWorld::BodyOf(o);
            return rb ? rb->runtime_->preStepVelocity : Vector3(0.0f);
        };
        Vector3 v0 = velocityOf(m->getBody0()), v1 = velocityOf(m->getBody1());
        nc.relVelAminusB = swap ? v1 - v0 : v0 - v1;
        contacts.push_back(std::move(nc));
    }
}

void ContactTracker::Update(btCollisionDispatcher& dispatcher) {
    std::vector<PairKey> triggers;
    std::vector<NewContact> contacts;
    Gather(dispatcher, triggers, contacts);
    std::sort(triggers.begin(), triggers.end());
    triggers.erase(std::unique(triggers.begin(), triggers.end()), triggers.end());
    // Bullet can report one pair in several manifolds (one per compound child): keep the first.
    std::stable_sort(contacts.begin(), contacts.end(), [](const NewContact& x, const NewContact& y) { return x.key < y.key; });
    contacts.erase(std::unique(contacts.begin(), contacts.end(),
                               [](const NewContact& x, const NewContact& y) { return x.key == y.key; }),
                   contacts.end());

    std::vector<PairKey> exits;
    exits.swap(pendingExits_);
    std::set_difference(triggerPairs_.begin(), triggerPairs_.end(), triggers.begin(), triggers.end(), std::back_inserter(exits));
    std::vector<PairKey> enters;
    std::set_difference(triggers.begin(), triggers.end(), triggerPairs_.begin(), triggerPairs_.end(), std::back_inserter(enters));
    std::vector<const NewContact*> started;
    {
        auto old = contactPairs_.begin();
        for (const NewContact& nc : contacts) {
            while (old != contactPairs_.end() && *old < nc.key) ++old;
            if (old == contactPairs_.end() || !(*old == nc.key)) started.push_back(&nc);
        }
    }
    triggerPairs_ = std::move(triggers);
    contactPairs_.clear();
    for (const NewContact& nc : contacts) contactPairs_.push_back(nc.key);

    for (const PairKey& k : exits) {
        DeliverTrigger(k.pa, k.pb, false);
        DeliverTrigger(k.pb, k.pa, false);
    }
    for (const PairKey& k : enters) {
        if (!k.a || !k.b) continue;
        DeliverTrigger(k.pa, k.pb, true);
        if (k.a && k.b) DeliverTrigger(k.pb, k.pa, true);
    }
    for (const NewContact* nc : started) {
        if (!nc->key.a || !nc->key.b) continue;
        DeliverContact(nc->key.pa, nc->key.pb, nc->point, nc->normalTowardsA, nc->relVelAminusB);
        if (nc->key.a && nc->key.b) DeliverContact(nc->key.pb, nc->key.pa, nc->point, -nc->normalTowardsA, -nc->relVelAminusB);
    }
}

void ContactTracker::FlushPendingExits() {
    if (pendingExits_.empty()) return;
    std::vector<PairKey> exits;
    exits.swap(pendingExits_);
    for (const PairKey& k : exits) {
        DeliverTrigger(k.pa, k.pb, false);
        DeliverTrigger(k.pb, k.pa, false);
    }
}

}  // namespace engine
