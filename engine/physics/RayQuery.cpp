/*
 * Finds the nearest collider on a segment by starting with the whole segment as reach and
 * shortening it at each accepted hit. Cast hands the walk to the broadphase, which calls process
 * for each object whose bounds the ray meets; process splits compounds, TestShape filters and
 * measures, and Offer keeps the nearest. The best hit stays in the object and Cast does not reset
 * it, so a new ray needs a new query.
 */
#include "engine/physics/RayQuery.h"

#include <cmath>

#include <LinearMath/btAabbUtil2.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

/// Receives what Bullet's own ray test finds on one shape, for one collider.
struct RayQuery::BulletResult : btCollisionWorld::RayResultCallback {
    RayQuery& query;
    Collider* collider;
    // Starting at the query's best fraction lets Bullet skip hits that lie farther than one
    // already found on another shape.
    BulletResult(RayQuery& q, Collider* c) : query(q), collider(c) { m_closestHitFraction = q.fraction; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        query.Offer(collider, r.m_hitFraction, n);
        m_closestHitFraction = query.fraction;
        return m_closestHitFraction;
    }
};

RayQuery::RayQuery(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers)
    : from_(from), to_(to), layerMask_(layerMask), hitTriggers_(hitTriggers) {
    // What the broadphase's walk reads: the unit direction's inverse, its signs and the length.
    btVector3 dir = to - from;
    m_lambda_max = dir.length();
    dir /= m_lambda_max;
    for (int i = 0; i < 3; ++i) {
        // A zero component would invert to infinity, and infinity times zero is NaN in the slab
        // arithmetic, so a large finite number takes its place.
        m_rayDirectionInverse[i] = dir[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / dir[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
}

void RayQuery::Cast(btCollisionWorld& world) {
    world.getBroadphase()->rayTest(from_, to_, *this);
}

bool RayQuery::RayBox(const btTransform& pose, const btVector3& halfExtents, const btVector3& from,
                      const btVector3& to, btScalar& fraction, btVector3& normal) {
    // The pose only rotates and moves, so a fraction measured in box space holds unchanged in the
    // world.
    const btVector3 o = pose.invXform(from);
    const btVector3 d = pose.invXform(to) - o;
    if (std::abs(o.x()) <= halfExtents.x() && std::abs(o.y()) <= halfExtents.y() && std::abs(o.z()) <= halfExtents.z())
        return false;
    // Slabs: the segment is inside the box where it is inside all three pairs of planes.
    btScalar enter = 0.0f, leave = 1.0f;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const btScalar h = halfExtents[i];
        if (d[i] == 0.0f) {
            if (std::abs(o[i]) > h) return false;
            continue;
        }
        // With o = -5, d = 10 and h = 1, t0 is 0.4 and t1 is 0.6; a negative d gives them in the
        // other order, hence the swap.
        btScalar t0 = (-h - o[i]) / d[i], t1 = (h - o[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // Outside but entering at 0 means the segment only touches the box where it starts.
    if (axis < 0) return false;
    btVector3 local(0.0f, 0.0f, 0.0f);
    local[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    fraction = enter;
    normal = pose.getBasis() * local;
    return true;
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        for (int i = 0; i < compound->getNumChildShapes(); ++i) {
            const btCollisionShape* child = compound->getChildShape(i);
            const btTransform pose = object->getWorldTransform() * compound->getChildTransform(i);
            btVector3 lo, hi, n;
            child->getAabb(pose, lo, hi);
            // btRayAabb writes the entry fraction into its argument, so it gets a copy: entering
            // the child's bounds is not yet a hit and must not shorten the query.
            btScalar reach = fraction;
            if (btRayAabb(from_, to_, lo, hi, reach, n)) TestShape(object, child, pose, i);
        }
    } else {
        TestShape(object, shape, object->getWorldTransform(), -1);
    }
    return true;
}

void RayQuery::TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose,
                         int child) {
    Collider* c = PhysicsWorld::ColliderOf(object, child);
    // Filtering comes before measuring, so a refused collider never shortens the reach and hides
    // one behind it.
    if (!Accepts(c)) return;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        btScalar f;
        btVector3 n;
        if (RayBox(pose, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), from_, to_, f, n))
            Offer(c, f, n);
        return;
    }
    BulletResult result(*this, c);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                    btTransform(btQuaternion::getIdentity(), to_), const_cast<btCollisionObject*>(object),
                                    shape, pose, result);
}

void RayQuery::Offer(Collider* c, btScalar hitFraction, const btVector3& hitNormal) {
    // Strictly nearer wins: on a tie the first collider stays, and a hit at exactly 1, the
    // segment's end, is not recorded.
    if (hitFraction >= fraction) return;
    collider = c;
    fraction = hitFraction;
    normal = hitNormal;
}

bool RayQuery::Accepts(const Collider* c) const {
    if (!c || c->IsDestroyed()) return false;
    if (c->isTrigger && !hitTriggers_) return false;
    return (layerMask_ & (1 << c->gameObject()->layer())) != 0;
}

}  // namespace engine::detail
