#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

constexpr int kSlideIterations = 4;

/// Nearest solid thing the capsule would meet, skipping itself, triggers, and surfaces it is
/// already leaving (so a capsule resting against a wall can move away from it).
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const btCollisionObject* self;
    btVector3 dir;
    SweepCallback(const btCollisionObject* s, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(s), dir((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (obj == self || !obj->hasContactResponse()) return false;
        return true;
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (n.dot(dir) > 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, true);
    }
};

struct Hit {
    bool hit = false;
    float distance = 0.0f;  // along the sweep, metres
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector3 point{0.0f};
};

}  // namespace

btCollisionShape* CharacterController::MakeShape(const Vector3& scale, detail::ColliderRuntime&) const {
    if (!(radius > 0.0f) || !std::isfinite(radius) || !std::isfinite(height)) {
        Log::Error("CharacterController on '" + name() + "' has an invalid radius or height");
        return nullptr;
    }
    return new btCapsuleShape(radius, std::max(0.0f, height - 2.0f * radius));
}

int CharacterController::Move(const Vector3& delta) {
    collisionFlags = CollisionFlags::None;
    if (!Math::IsFinite(delta)) {
        Log::Error("CharacterController.Move on '" + name() + "' was given a non-finite delta; it did not move");
        return collisionFlags;
    }
    if (!isActiveAndEnabled() || !world_) {
        Log::Warning("CharacterController.Move called on an inactive controller ('" + name() + "')");
        return collisionFlags;
    }
    world_->SyncStructure();
    detail::ColliderRuntime* rt = runtime_.Get();
    if (!rt || !rt->object || !rt->shape) return collisionFlags;
    auto* shape = static_cast<btConvexShape*>(rt->shape.get());
    btCollisionWorld* world = world_->bt();

    auto sweep = [&](const Vector3& from, const Vector3& motion) {
        Hit h;
        const float len = glm::length(motion);
        if (len < 1e-6f) return h;
        btTransform a(btQuaternion::getIdentity(), bt::ToBt(from));
        btTransform b(btQuaternion::getIdentity(), bt::ToBt(from + motion));
        SweepCallback cb(rt->object.get(), a.getOrigin(), b.getOrigin());
        world->convexSweepTest(shape, a, b, cb, 0.0f);
        if (cb.hasHit()) {
            h.hit = true;
            h.distance = cb.m_closestHitFraction * len;
            h.normal = glm::normalize(bt::FromBt(cb.m_hitNormalWorld));
            h.point = bt::FromBt(cb.m_hitPointWorld);
        }
        return h;
    };
    // Moves up to the first hit, stopping `skinWidth` short of it.
    auto advance = [&](Vector3& pos, const Vector3& motion, Hit* out = nullptr) {
        Hit h = sweep(pos, motion);
        const float len = glm::length(motion);
        if (len < 1e-6f) return 0.0f;
        float travel = h.hit ? std::max(0.0f, h.distance - skinWidth) : len;
        pos += motion / len * travel;
        if (out) *out = h;
        return travel;
    };

    const float walkable = std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)));
    const Vector3 start = transform()->position() + center;
    const float startBottom = start.y - height * 0.5f;
    Vector3 pos = start;
    Vector3 horizontal{delta.x, 0.0f, delta.z};
    const bool walking = glm::length(horizontal) > 1e-6f;

    if (delta.y > 0.0f) {
        Hit h;
        advance(pos, {0.0f, delta.y, 0.0f}, &h);
        if (h.hit) collisionFlags |= CollisionFlags::Above;
    }
    struct Result {
        Vector3 pos;
        bool grounded = false;
        int flags = CollisionFlags::None;
    };
    auto attempt = [&](Vector3 pos, float lift) {
        Result r;
        float lifted = lift > 0.0f ? advance(pos, {0.0f, lift, 0.0f}) : 0.0f;
        Vector3 remaining = horizontal;
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > 1e-6f; ++i) {
            Hit h;
            const float len = glm::length(remaining);
            advance(pos, remaining, &h);
            if (!h.hit) break;
            r.flags |= CollisionFlags::Sides;
            Vector3 n = h.normal;
            // Too steep to walk on: slide along it as along a wall, never up it.
            if (n.y < walkable) {
                n.y = 0.0f;
                if (glm::length(n) < 1e-4f) break;
                n = glm::normalize(n);
            }
            Vector3 rest = remaining * (1.0f - std::min(1.0f, h.distance / len));
            remaining = rest - n * glm::dot(rest, n);
        }
        const float drop = lifted + std::max(0.0f, -delta.y);
        // Probe a little further than the drop, so standing still on the ground stays grounded.
        Hit down = sweep(pos, {0.0f, -(drop + skinWidth * 2.0f), 0.0f});
        if (down.hit) {
            pos.y -= std::min(drop, std::max(0.0f, down.distance - skinWidth));
            // The round foot of the capsule meets a kerb or step edge on a steep normal; an
            // edge no higher than a step is still ground to stand on.
            const float hemisphereCentre = pos.y - std::max(0.0f, height * 0.5f - radius);
            const bool edge = down.point.y <= startBottom + stepOffset + skinWidth * 2.0f && down.point.y < hemisphereCentre;
            if (down.normal.y >= walkable || edge) {
                r.grounded = true;
                r.flags |= CollisionFlags::Below;
            } else {
                r.flags |= CollisionFlags::Sides;
            }
        } else {
            pos.y -= drop;
        }
        r.pos = pos;
        return r;
    };

    // Lift by the step height first, so a ledge lower than it is passed over, not into. The
    // lift only counts when it ends on walkable ground: resting on the edge of something
    // taller must not ratchet the capsule up it frame after frame.
    Result result;
    if (walking && delta.y <= 0.0f && stepOffset > 0.0f) {
        result = attempt(pos, stepOffset);
        if (!result.grounded && result.pos.y > pos.y + 1e-4f) result = attempt(pos, 0.0f);
    } else {
        result = attempt(pos, 0.0f);
    }
    pos = result.pos;
    isGrounded = result.grounded;
    collisionFlags |= result.flags;

    transform()->SetPosition(pos - center);
    const float dt = Time::deltaTime();
    velocity = dt > 0.0f ? (pos - start) / dt : Vector3(0.0f);
    world_->SyncStructure();
    btTransform pose(btQuaternion::getIdentity(), bt::ToBt(pos));
    rt->object->setWorldTransform(pose);
    rt->lastPose = pose;
    world->updateSingleAabb(rt->object.get());
    return collisionFlags;
}

}  // namespace engine
