#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/physics/BulletConvert.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayQuery.h"

using namespace engine;
using engine::detail::RayQuery;

namespace testing_support {
namespace {

// Bullet's ray cast on a convex shape is approximate: it stops short of a box by up to about its
// margin plus 1 cm, and counts rays that pass that close as hits. Rays that pass or start within
// that shell may go either way; rays clear of it must agree.
float Margin(const btVector3& half) { return std::min(0.04f, half[half.minAxis()] * 0.5f); }
float Shell(const btVector3& half) { return Margin(half) + 0.01f; }

struct BulletHit {
    bool hit = false;
    btScalar fraction = 1.0f;
    btVector3 normal{0, 0, 0};
};

/// Bullet's own ray test on one box, as a collider's box is made.
BulletHit BulletRayBox(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& to) {
    btBoxShape box(half);
    box.setMargin(Margin(half));
    btCollisionObject object;
    object.setCollisionShape(&box);
    object.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, &box, pose, cb);
    return {cb.hasHit(), cb.m_closestHitFraction, cb.m_hitNormalWorld};
}

float DistanceToBox(const btTransform& pose, const btVector3& half, const btVector3& p) {
    const btVector3 o = pose.invXform(p).absolute() - half;
    return btVector3(std::max(o.x(), 0.0f), std::max(o.y(), 0.0f), std::max(o.z(), 0.0f)).length();
}

bool Inside(const btTransform& pose, const btVector3& half, const btVector3& p) {
    const btVector3 o = pose.invXform(p);
    return std::abs(o.x()) <= half.x() && std::abs(o.y()) <= half.y() && std::abs(o.z()) <= half.z();
}

bool Enters(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& to) {
    btScalar f;
    btVector3 n;
    return RayQuery::RayBox(pose, half, from, to, f, n);
}

/// Checks the exact test against Bullet's on one segment; returns whether it was a clear case.
bool ExpectSameHit(const btTransform& pose, const btVector3& half, const btVector3& from, const btVector3& to) {
    const btVector3 shell(Shell(half), Shell(half), Shell(half));
    btVector3 shrunk = half - shell;
    shrunk.setMax(btVector3(0, 0, 0));
    btScalar fraction = 1.0f;
    btVector3 normal;
    const bool exact = RayQuery::RayBox(pose, half, from, to, fraction, normal);
    const BulletHit bullet = BulletRayBox(pose, half, from, to);
    const btScalar length = (to - from).length();
    if (exact && bullet.hit) {
        // Bullet stops short, somewhere within its shell of the box; never beyond the entry.
        const btVector3 bulletPoint = from + (to - from) * bullet.fraction;
        EXPECT_LE(DistanceToBox(pose, half, bulletPoint), Shell(half));
        EXPECT_LE(bullet.fraction * length, fraction * length + 1e-3f);
        // Where Bullet's point faces one side only, both name that side (Bullet's normal is
        // itself approximate, some degrees off).
        const btVector3 local = pose.invXform(bulletPoint);
        int sides = 0;
        for (int i = 0; i < 3; ++i) sides += std::abs(local[i]) > shrunk[i];
        if (sides == 1) {
            const btVector3 ourSide = pose.getBasis().transpose() * normal;
            const btVector3 bulletSide = pose.getBasis().transpose() * bullet.normal;
            EXPECT_EQ(ourSide.absolute().maxAxis(), bulletSide.absolute().maxAxis());
            EXPECT_GT(ourSide.dot(bulletSide), 0.0f);
        }
    }
    if (Inside(pose, half + shell, from) && !Inside(pose, shrunk, from)) return false;
    if (Inside(pose, shrunk, from)) {
        EXPECT_FALSE(exact) << "starts inside";
        EXPECT_FALSE(bullet.hit) << "starts inside";
        return true;
    }
    const bool clearHit = Enters(pose, shrunk, from, to);
    const bool clearMiss = !Enters(pose, half + shell, from, to);
    if (!clearHit && !clearMiss) return false;
    EXPECT_EQ(exact, clearHit);
    EXPECT_EQ(bullet.hit, clearHit) << "from " << from.x() << "," << from.y() << "," << from.z();
    return true;
}

struct BoxCase {
    const char* name;
    btVector3 half;
    btTransform pose;
};

std::vector<BoxCase> Boxes() {
    btQuaternion tilted;
    tilted.setEulerZYX(0.35f, 0.52f, 0.2f);
    return {
        {"unit cube", {0.5f, 0.5f, 0.5f}, btTransform::getIdentity()},
        {"small cube moved", {0.25f, 0.25f, 0.25f}, btTransform(btQuaternion::getIdentity(), {3.0f, 0.25f, -2.0f})},
        {"flat slab turned", {2.0f, 0.05f, 1.0f}, btTransform(btQuaternion({0, 1, 0}, 0.6f), {0.0f, 1.0f, 0.0f})},
        {"long bar tilted", {3.0f, 0.5f, 0.2f}, btTransform(tilted, {-1.0f, 2.0f, 4.0f})},
    };
}

TEST(RayBoxTest, AgreesWithBulletsRayCastOnATableOfRays) {
    struct Ray {
        const char* name;
        btVector3 from, to;  // in the box's own frame, in units of its half extents
    };
    const Ray rays[] = {
        {"face on", {3, 0, 0}, {-3, 0, 0}},
        {"oblique", {2, 3, 0.5f}, {-0.2f, -0.6f, 0.1f}},
        {"starts inside", {0.2f, 0.1f, 0}, {3, 0.1f, 0}},
        {"starts inside going in", {0.5f, 0, 0}, {-3, 0, 0}},
        {"grazes an edge", {-3, 1, 1}, {3, 1, 1}},
        {"grazes a corner", {-3, -3, -3}, {3, 3, 3}},
        {"along a face outside", {-3, 1.5f, 0}, {3, 1.5f, 0}},
        {"points away", {3, 0, 0}, {6, 0, 0}},
        {"ends short", {3, 0, 0}, {1.5f, 0, 0}},
        {"ends inside", {3, 0.3f, 0}, {0.5f, 0.3f, 0}},
        {"passes beside", {3, 0, 2}, {-3, 0, 1.4f}},
        {"down through the top", {0.4f, 5, -0.7f}, {0.4f, -5, -0.7f}},
    };
    for (const BoxCase& box : Boxes()) {
        SCOPED_TRACE(box.name);
        for (const Ray& ray : rays) {
            SCOPED_TRACE(ray.name);
            ExpectSameHit(box.pose, box.half, box.pose(ray.from * box.half), box.pose(ray.to * box.half));
        }
        // Many more, most of them aimed near the box so that hits, misses and edges all come up.
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> u(-1.0f, 1.0f);
        int clear = 0;
        for (int i = 0; i < 2000; ++i) {
            const btVector3 from(3 * u(rng), 3 * u(rng), 3 * u(rng));
            const btVector3 aim(1.3f * u(rng), 1.3f * u(rng), 1.3f * u(rng));
            const btVector3 to = from + (aim - from) * (1.0f + 2.0f * std::abs(u(rng)));
            clear += ExpectSameHit(box.pose, box.half, box.pose(from * box.half), box.pose(to * box.half));
        }
        EXPECT_GT(clear, 1000) << "most rays are clear of the shell";
    }
}

/// Bullet's general ray cast over the whole world, with the same filter as Physics::Raycast.
struct GeneralRay : btCollisionWorld::RayResultCallback {
    int mask;
    bool triggers;
    Collider* collider = nullptr;
    GeneralRay(int m, bool t) : mask(m), triggers(t) {}
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = PhysicsWorld::ColliderOf(r.m_collisionObject, child);
        if (!c || (c->isTrigger && !triggers) || !(mask & (1 << c->gameObject()->layer()))) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        collider = c;
        return m_closestHitFraction;
    }
};

TEST_F(PhysicsTest, RaycastMeetsTheSameCollidersAsBulletsGeneralPath) {
    Floor();
    GameObject* turned = Box("Turned", {2.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 0.5f});
    turned->transform()->SetEulerAngles({10.0f, 35.0f, -20.0f});
    GameObject* scaled = Box("Scaled", {-2.0f, 0.5f, 1.0f}, Vector3(1.0f));
    scaled->transform()->SetLocalScale({3.0f, 0.5f, 1.5f});
    scaled->transform()->SetEulerAngles({0.0f, 60.0f, 0.0f});
    GameObject* zone = Box("Zone", {0.0f, 1.0f, -3.0f}, Vector3(2.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Box("Hidden", {0.0f, 3.0f, 3.0f}, Vector3(1.0f))->SetLayer(8);
    // A body of two boxes and a ball: the boxes of a compound, and a shape on Bullet's own path.
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({4.0f, 1.0f, 4.0f});
    cart->AddComponent<Rigidbody>()->isKinematic = true;
    Box("CartFront", {4.0f, 1.0f, 5.0f}, {1.0f, 1.0f, 1.0f}, cart->transform())->transform()->SetEulerAngles({0, 45, 0});
    Box("CartBack", {4.0f, 1.0f, 3.0f}, {1.5f, 0.5f, 1.0f}, cart->transform());
    auto* ball = GameObject::Create("Ball", cart->transform());
    ball->transform()->SetPosition({5.5f, 1.0f, 4.0f});
    ball->AddComponent<SphereCollider>()->radius = 0.4f;
    Frames(1);
    PhysicsWorld* world = PhysicsWorld::For(cart);
    ASSERT_NE(world, nullptr);

    struct Query {
        int mask;
        bool triggers;
    };
    const Query queries[] = {{Physics::kAllLayers, true}, {Physics::kAllLayers, false}, {Physics::LayerBit(8), false},
                             {~Physics::LayerBit(8), true}};
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    int hits = 0, undecided = 0;
    for (int i = 0; i < 1500; ++i) {
        const Query& q = queries[i % 4];
        const Vector3 origin(7 * u(rng), 2.5f + 3 * u(rng), 7 * u(rng));
        const Vector3 aim(6 * u(rng), 1.5f + 1.5f * u(rng), 6 * u(rng));
        const Vector3 dir = glm::normalize(aim - origin);
        const float reach = 15.0f;
        auto ours = Physics::Raycast(origin, dir, reach, q.mask, q.triggers);
        GeneralRay general(q.mask, q.triggers);
        world->bt()->rayTest(bt::ToBt(origin), bt::ToBt(origin + dir * reach), general);
        if (!ours || !general.collider) {
            undecided += ours.has_value() != (general.collider != nullptr);
            continue;
        }
        ++hits;
        // Bullet's hit on a convex shape falls short by up to a few centimetres, never beyond.
        const float generalDistance = general.m_closestHitFraction * reach;
        if (ours->collider != general.collider || ours->distance - generalDistance > 0.05f) {
            ++undecided;
            continue;
        }
        EXPECT_LE(generalDistance, ours->distance + 1e-3f) << ours->collider->gameObject()->name();
    }
    EXPECT_GT(hits, 600);
    EXPECT_LE(undecided, 15) << "only rays within Bullet's shell of a shape may differ";
}

}  // namespace
}  // namespace testing_support
