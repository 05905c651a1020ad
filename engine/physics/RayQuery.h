#pragma once

// The ray cast behind Physics::Raycast; included only by engine/physics sources (and its tests).

#include <btBulletDynamicsCommon.h>

namespace engine {
class Collider;
}

namespace engine::detail {

/// The nearest accepted collider along one segment of one Bullet world. Boxes, the common case,
/// are met by an exact slab test; every other shape goes through Bullet's own ray test.
class RayQuery : public btBroadphaseRayCallback {
public:
    /// A segment from `from` to `to` (Bullet axes) that only accepts colliders on the layers of
    /// `layerMask`, and triggers only when `hitTriggers`.
    RayQuery(const btVector3& from, const btVector3& to, int layerMask, bool hitTriggers);

    /// Walks the world's broadphase; afterwards `collider` is the nearest hit, or null.
    void Cast(btCollisionWorld& world);

    /// Where the segment first enters the box of `halfExtents` placed at `pose`: the fraction of
    /// the segment (0 to 1) and the world normal of the face. False when it misses, or starts
    /// inside or on the box (as Bullet's ray test does not hit a shape it starts in).
    static bool RayBox(const btTransform& pose, const btVector3& halfExtents, const btVector3& from,
                       const btVector3& to, btScalar& fraction, btVector3& normal);

    /// The nearest accepted hit: null when none.
    Collider* collider = nullptr;
    /// Its place along the segment, 0 to 1.
    btScalar fraction = 1.0f;
    /// Its world surface normal (Bullet axes, not normalised).
    btVector3 normal{0.0f, 1.0f, 0.0f};

    /// Broadphase callback: tests the object of one proxy the ray's box touched.
    bool process(const btBroadphaseProxy* proxy) override;

private:
    struct BulletResult;

    void TestShape(const btCollisionObject* object, const btCollisionShape* shape, const btTransform& pose, int child);
    void Offer(Collider* c, btScalar hitFraction, const btVector3& hitNormal);
    bool Accepts(const Collider* c) const;

    btVector3 from_, to_;
    int layerMask_;
    bool hitTriggers_;
};

}  // namespace engine::detail
