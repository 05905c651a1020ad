/*
 * Checks that things at rest drop out of collision testing, and that sleeping and waking neither
 * lose nor repeat callbacks. Each test lets bodies settle until they sleep, then looks at, moves
 * or wakes something and compares heights or recorded events. Two of the tests go below the
 * components: they look up the Bullet objects behind two colliders and ask Bullet's dispatcher
 * whether that pair still needs testing.
 */
#include <gmock/gmock.h>

#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PhysicsWorld.h"

using namespace engine;

namespace testing_support {
namespace {

// Searches the world's object list for the one that belongs to this collider. The index -1 names
// no child shape, as for an object with a single shape. Gives null if nothing matches, so callers
// assert the result before using it.
btCollisionObject* BulletObjectOf(PhysicsWorld& world, const Collider* c) {
    btCollisionObjectArray& objects = world.bt()->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (PhysicsWorld::ColliderOf(objects[i], -1) == c) return objects[i];
    return nullptr;
}

TEST_F(PhysicsTest, ABodyAsleepOnAStaticIsNoLongerTestedAgainstIt) {
    GameObject* floor = Floor();
    Rigidbody* crate = Body("Crate", {0.0f, 0.3f, 0.0f});
    Seconds(4.0f);
    ASSERT_TRUE(crate->IsSleeping());
    PhysicsWorld& world = *PhysicsWorld::For(floor);
    btCollisionObject* floorObject = BulletObjectOf(world, floor->GetComponent<Collider>());
    btCollisionObject* crateObject = BulletObjectOf(world, crate->GetComponent<Collider>());
    ASSERT_TRUE(floorObject && crateObject);
    EXPECT_FALSE(floorObject->isActive()) << "the floor rests";
    // Bullet skips a pair when neither object is active. A sleeping crate is therefore not enough:
    // the static floor has to be inactive too.
    EXPECT_FALSE(world.bt()->getDispatcher()->needsCollision(floorObject, crateObject));
    EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, MovingAStaticWakesTheBodiesItTouchedOrNowTouches) {
    struct Row {
        const char* name;
        Vector3 shelfTo;
        // Shelf centre plus 0.1 for half its thickness plus 0.25 for half the crate: lowered to
        // 0.5 gives 0.85, raised to 1.2 gives 1.55. With the shelf gone, the floor at 0 leaves
        // 0.25.
        float crateY;  // where the crate comes to rest
    };
    for (Row r : {Row{"the shelf is taken away", {10.0f, 1.0f, 0.0f}, 0.25f},
                  Row{"the shelf is lowered", {0.0f, 0.5f, 0.0f}, 0.85f},
                  Row{"the shelf is raised into the crate", {0.0f, 1.2f, 0.0f}, 1.55f}}) {
        SCOPED_TRACE(r.name);
        Floor();
        GameObject* shelf = Box("Shelf", {0.0f, 1.0f, 0.0f}, {2.0f, 0.2f, 2.0f});
        Rigidbody* crate = Body("Crate", {0.0f, 1.36f, 0.0f});
        Seconds(4.0f);
        ASSERT_TRUE(crate->IsSleeping());
        ASSERT_NEAR(crate->transform()->position().y, 1.35f, 0.03f);
        shelf->transform()->SetPosition(r.shelfTo);
        // Kept short so that the crate is looked at soon after the move; given longer, it could
        // come to rest and sleep again.
        Seconds(0.05f);
        EXPECT_FALSE(crate->IsSleeping());
        Seconds(2.0f);
        EXPECT_NEAR(crate->transform()->position().y, r.crateY, 0.03f);
        Engine::Reset();
    }
}

TEST_F(PhysicsTest, ContactsKeptThroughSleepAndWakeStartOnlyWhenTheyBegin) {
    Floor();
    Rigidbody* bottom = Body("Bottom", {0.0f, 0.3f, 0.0f});
    Rigidbody* top = Body("Top", {0.0f, 0.9f, 0.0f});
    // Bottom carries no probe, so its landing on the floor and its side of the contact stay out of
    // the list.
    Probe(top->gameObject());
    Seconds(4.0f);
    ASSERT_TRUE(top->IsSleeping() && bottom->IsSleeping());
    const std::vector<std::string> landed = events;
    EXPECT_THAT(landed, testing::ElementsAre("Top:contact:Bottom"));
    Seconds(1.0f);
    // The bodies are woken one after the other, half a second apart, so that the pair is tried
    // with the wake-up coming from either side.
    bottom->WakeUp();
    Seconds(0.5f);
    top->WakeUp();
    Seconds(0.5f);
    EXPECT_EQ(events, landed) << "waking starts no contact that never ended";
    // Lifts Top well clear of Bottom, whose upper face is near 0.5. The old contact ends, and the
    // fall back makes a second one.
    top->SetPosition({0.0f, 2.0f, 0.0f});
    Seconds(2.0f);
    EXPECT_THAT(events, testing::ElementsAre("Top:contact:Bottom", "Top:contact:Bottom")) << "a new landing is a new start";
}

TEST_F(PhysicsTest, ATriggerRestsAroundSleepingBodiesYetSeesThemComeAndGo) {
    struct Row {
        const char* name;
        bool madeAroundIt;  // else moved onto it
    };
    for (Row r : {Row{"a zone made around a crate asleep", true}, Row{"a zone moved onto a crate asleep", false}}) {
        SCOPED_TRACE(r.name);
        Engine::Reset();
        events.clear();
        Floor();
        Rigidbody* crate = Body("Crate", {0.0f, 0.3f, 0.0f});
        GameObject* zone = nullptr;
        // Stores the new object in the outer variable, so the code below works on the same zone in
        // both rows.
        auto makeZone = [&](Vector3 at) {
            zone = Box("Zone", at, {2.0f, 2.0f, 2.0f});
            zone->GetComponent<BoxCollider>()->isTrigger = true;
            Probe(zone);
        };
        // Far enough along x that it does not hold the crate while that falls asleep.
        if (!r.madeAroundIt) makeZone({10.0f, 1.0f, 0.0f});
        Seconds(4.0f);
        ASSERT_TRUE(crate->IsSleeping());
        if (r.madeAroundIt) makeZone({0.0f, 1.0f, 0.0f});
        else zone->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        Seconds(0.1f);
        // The zone's underside meets the floor's top at y = 0, yet no entry names the floor: the
        // crate alone is reported.
        EXPECT_THAT(events, testing::ElementsAre("Zone:enter:Crate"));
        PhysicsWorld& world = *PhysicsWorld::For(zone);
        btCollisionObject* zoneObject = BulletObjectOf(world, zone->GetComponent<Collider>());
        btCollisionObject* crateObject = BulletObjectOf(world, crate->GetComponent<Collider>());
        ASSERT_TRUE(zoneObject && crateObject);
        EXPECT_FALSE(world.bt()->getDispatcher()->needsCollision(zoneObject, crateObject))
            << "the zone rests once it has seen what it holds";
        Seconds(2.0f);
        EXPECT_THAT(events, testing::ElementsAre("Zone:enter:Crate")) << "resting keeps what it holds";
        EXPECT_TRUE(crate->IsSleeping()) << "a trigger pushes nothing, so it wakes nobody";
        // The crate is still asleep, so the exit must come from the zone's own move.
        zone->transform()->SetPosition({10.0f, 1.0f, 0.0f});
        Seconds(0.1f);
        EXPECT_THAT(events, testing::ElementsAre("Zone:enter:Crate", "Zone:exit:Crate"));
        zone->transform()->SetPosition({0.0f, 1.0f, 0.0f});
        Seconds(0.1f);
        crate->WakeUp();
        // The zone ends at z = 1, so the crate has left once its centre passes 1.25. The speed has
        // to carry it that far against the floor's friction.
        crate->velocity = {0.0f, 0.0f, 8.0f};
        Seconds(1.0f);
        EXPECT_THAT(events, testing::ElementsAre("Zone:enter:Crate", "Zone:exit:Crate", "Zone:enter:Crate",
                                                 "Zone:exit:Crate"))
            << "a body that wakes is seen leaving";
    }
}

}  // namespace
}  // namespace testing_support
