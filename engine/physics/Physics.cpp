/*
 * Answers ray and sphere queries by asking the physics world of each loaded scene in turn. Raycast
 * keeps the nearest hit over all the scenes, while CheckSphere stops at the first scene with a
 * touch. Both call SyncStructure on a world before they query it, and both reject unusable input
 * before touching a world.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQuery.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

bool Accepts(const Collider* c, int layerMask, bool hitTriggers) {
    if (!c || c->IsDestroyed()) return false;
    if (c->isTrigger && !hitTriggers) return false;
    // Layer 3 gives bit 8, so a mask of 8 or 12 accepts it and a mask of 4 does not.
    return (layerMask & (1 << c->gameObject()->layer())) != 0;
}

struct AnyContact : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    int layerMask;
    bool hitTriggers;
    bool found = false;
    AnyContact(const btCollisionObject* p, int mask, bool triggers) : probe(p), layerMask(mask), hitTriggers(triggers) {}

    // One accepted touch settles the answer, so the remaining objects are skipped.
    bool needsCollision(btBroadphaseProxy*) const override { return !found; }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports points that are close but still apart; only a distance of zero or
        // less is a touch.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can be on either side, and the child index must come from the same side as the
        // other object.
        const bool probeIs0 = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject();
        if (Accepts(PhysicsWorld::ColliderOf(other, probeIs0 ? index1 : index0), layerMask, hitTriggers)) found = true;
        return 0;
    }
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, bool hitTriggers) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN distance is rejected too.
    if (!Math::IsFinite(origin) || !std::isfinite(length) || length < 1e-8f || !(maxDistance > 0.0f)) return std::nullopt;
    // Bullet needs a finite segment; 100 km is beyond any scene.
    const float reach = std::min(maxDistance, 1.0e5f);
    const Vector3 dir = direction / length;
    const btVector3 from = bt::ToBt(origin), to = bt::ToBt(origin + dir * reach);

    std::optional<RaycastHit> best;
    for (Scene* scene : SceneManager::LoadedScenes()) {
        PhysicsWorld* world = scene ? scene->FindExtension<PhysicsWorld>() : nullptr;
        if (!world) continue;
        world->SyncStructure();
        detail::RayQuery ray(from, to, layerMask, hitTriggers);
        ray.Cast(*world->bt());
        if (!ray.collider) continue;
        // The fraction runs from 0 to 1 along the segment: 0.25 of a reach of 40 m is 10 m.
        const float distance = ray.fraction * reach;
        // At equal distance the hit from the earlier scene stays.
        if (best && best->distance <= distance) continue;
        RaycastHit hit;
        hit.collider = ray.collider;
        hit.distance = distance;
        hit.point = origin + dir * distance;
        hit.normal = glm::normalize(bt::FromBt(ray.normal));
        hit.rigidbody = ray.collider->attachedRigidbody();
        hit.transform = ray.collider->transform();
        best = hit;
    }
    return best;
}

bool Physics::CheckSphere(const Vector3& centre, float radius, int layerMask, bool ignoreTriggers) {
    // The negated comparison turns away NaN as well as negative radii.
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !Math::IsFinite(centre)) {
        Log::Error("Physics.CheckSphere needs a finite centre and a radius of 0 or more");
        return false;
    }
    // A radius of 0 is allowed and is tested as a sphere of 0.1 mm.
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt::ToBt(centre)));
    for (Scene* scene : SceneManager::LoadedScenes()) {
        PhysicsWorld* world = scene ? scene->FindExtension<PhysicsWorld>() : nullptr;
        if (!world) continue;
        world->SyncStructure();
        // The caller's flag says what to ignore and the callback's says what to hit, hence the
        // negation.
        AnyContact contact(&probe, layerMask, !ignoreTriggers);
        // The probe is never added to the world, so it can live on the stack for the length of the
        // query.
        world->bt()->contactTest(&probe, contact);
        if (contact.found) return true;
    }
    return false;
}

}  // namespace engine
