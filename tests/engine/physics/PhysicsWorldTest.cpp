/*
 * Runs small scenes through the simulation and checks what game code sees of it: motion, trigger
 * and contact callbacks, ray and sphere queries, and logged errors. A test builds its scene with
 * the fixture's helpers, advances it with Seconds or Frames where time matters, and compares the
 * outcome with numbers worked out from the box sizes. Tests that rebuild a scene for each case
 * call Engine::Reset between cases, so that objects of one case cannot disturb the next.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace testing_support {
namespace {

TEST_F(PhysicsTest, BodyFallsAndComesToRestOnTheFloor) {
    Floor();
    Rigidbody* rb = Body("Crate", {0.0f, 3.0f, 0.0f});
    // Short enough that the crate is still in the air: it has 2.75 to fall before it touches the
    // floor, and a landing would wipe out the speed checked below.
    Seconds(0.3f);
    EXPECT_LT(rb->transform()->position().y, 3.0f);
    EXPECT_LT(rb->velocity.y, -1.0f) << "velocity is read back from the simulation";
    Seconds(3.0f);
    // The floor's top is at 0 and the crate's half edge is 0.25, so that is the height of its
    // centre at rest.
    EXPECT_NEAR(rb->transform()->position().y, 0.25f, 0.03f);
    EXPECT_NEAR(glm::length(rb->velocity), 0.0f, 0.05f);
}

TEST_F(PhysicsTest, NoStepsWhileTimeIsStopped) {
    Rigidbody* rb = Body("Crate", {0.0f, 3.0f, 0.0f});
    Time::SetTimeScale(0.0f);
    // Frames still run here; what must not happen is a simulation step, hence the comparison with
    // the starting height.
    Frames(30);
    EXPECT_FLOAT_EQ(rb->transform()->position().y, 3.0f);
}

TEST_F(PhysicsTest, AxesKeepTheGameHandedness) {
    // A turn about +Y takes forward to right; a push along +Z moves forward.
    Rigidbody* rb = Body("Spinner", {0.0f, 5.0f, 0.0f});
    rb->useGravity = false;
    // Drag would slow the spin, and one second at 90 degrees per second would fall short of the
    // quarter turn that brings forward from +Z to +X.
    rb->angularDrag = 0.0f;
    rb->angularVelocity = {0.0f, glm::radians(90.0f), 0.0f};
    rb->velocity = {0.0f, 0.0f, 2.0f};
    Seconds(1.0f);
    Vector3 fwd = rb->transform()->forward();
    EXPECT_NEAR(fwd.x, 1.0f, 0.05f) << "forward " << fwd.x << "," << fwd.z;
    EXPECT_NEAR(rb->transform()->position().z, 2.0f, 0.1f);
}

TEST_F(PhysicsTest, TriggerSeesABodyEnterThenLeave) {
    GameObject* gate = Box("Gate", {0.0f, 0.0f, 5.0f}, {4.0f, 4.0f, 1.0f});
    gate->GetComponent<BoxCollider>()->isTrigger = true;
    Probe(gate);
    Rigidbody* rb = Body("Car", {0.0f, 0.0f, 0.0f});
    Probe(rb->gameObject());
    rb->useGravity = false;
    // The gate fills z from 4.5 to 5.5 and the car reaches 0.25 ahead and behind, so they overlap
    // while the car's z is between 4.25 and 5.75. At speed 10 the car is at z = 5 after the first
    // half second and at z = 10 after the second, well clear of both limits.
    rb->velocity = {0.0f, 0.0f, 10.0f};
    Seconds(0.5f);
    // ElementsAre checks order as well as content: the trigger's object is told first, then the
    // body's.
    EXPECT_THAT(events, ElementsAre("Gate:enter:Car", "Car:enter:Gate"));
    Seconds(0.5f);
    EXPECT_THAT(events, ElementsAre("Gate:enter:Car", "Car:enter:Gate", "Gate:exit:Car", "Car:exit:Gate"));
    EXPECT_NEAR(rb->velocity.z, 10.0f, 0.01f) << "a trigger must not slow what passes";
}

TEST_F(PhysicsTest, TriggerThatGoesAwaySendsExitOnlyToTheLiving) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (Case c : {Case{"disabled", false}, Case{"destroyed", true}}) {
        SCOPED_TRACE(c.name);
        Engine::Reset();
        // The list belongs to the fixture and outlives the scene. Clearing it after the reset also
        // drops whatever was written while the old objects went away.
        events.clear();
        GameObject* zone = Box("Zone", {0.0f, 0.0f, 0.0f}, {4.0f, 4.0f, 4.0f});
        zone->GetComponent<BoxCollider>()->isTrigger = true;
        Probe(zone);
        Rigidbody* rb = Body("Item", {0.0f, 0.0f, 0.0f});
        rb->useGravity = false;
        Probe(rb->gameObject());
        // Both sides must have entered before the zone goes, or there would be no exit to send.
        Frames(3);
        ASSERT_EQ(events.size(), 2u);
        // Both ways of going must give the same list: the zone hears nothing more, while the item
        // still learns that it has left.
        if (c.destroy) Destroy(zone);
        else zone->SetActive(false);
        Frames(1);
        EXPECT_THAT(events, ElementsAre("Zone:enter:Item", "Item:enter:Zone", "Item:exit:Zone"));
        Frames(5);
        EXPECT_EQ(events.size(), 3u) << "exit is sent once";
    }
}

TEST_F(PhysicsTest, ContactStartsOnceBetweenTwoItems) {
    Floor();
    Rigidbody* low = Body("Low", {0.0f, 0.25f, 0.0f});
    // Set off by 0.1, less than the half edge of 0.25, so it lands on Low and stays there, with
    // its centre near y = 0.75.
    Rigidbody* high = Body("High", {0.1f, 1.5f, 0.0f});
    Probe(low->gameObject());
    Probe(high->gameObject());
    Seconds(2.0f);
    // Landings on the floor go into the same list. They are left out because this test is about
    // the pair alone.
    std::vector<std::string> between;
    for (auto& e : events)
        if (e.find("Floor") == std::string::npos) between.push_back(e);
    // The two stay in touch for the rest of the run, so a callback sent for every step of contact
    // would show up here as extra entries.
    EXPECT_THAT(between, ElementsAre("Low:contact:High", "High:contact:Low"));
}

TEST_F(PhysicsTest, ContactReportsTheOtherSide) {
    Floor();
    struct Grab : Component {
        Collision last;
        int count = 0;
        // Assignment binds tighter than the comma, so the collision is stored first and the count
        // raised after it.
        void OnCollisionEnter(const Collision& c) override { last = c, ++count; }
    };
    Rigidbody* rb = Body("Ball", {0.0f, 2.0f, 0.0f});
    auto* grab = rb->gameObject()->AddComponent<Grab>();
    Seconds(1.5f);
    ASSERT_EQ(grab->count, 1);
    EXPECT_EQ(grab->last.gameObject()->name(), "Floor");
    // The floor has a collider but no Rigidbody, so there is no body to report.
    EXPECT_EQ(grab->last.rigidbody, nullptr);
    // Stops the test before contacts[0] is read from an empty list.
    ASSERT_FALSE(grab->last.contacts.empty());
    EXPECT_GT(grab->last.contacts[0].normal.y, 0.9f) << "the normal points at the receiver";
    // The floor stands still and the ball falls, so a negative y means the receiver's velocity
    // relative to the other side, taken from before the landing stopped it.
    EXPECT_LT(grab->last.relativeVelocity.y, -2.0f);
}

TEST_F(PhysicsTest, RaycastFindsTheNearestHitOnTheMaskedLayers) {
    // Each box is one unit deep, so a ray from the origin along +Z meets its face half a unit
    // before its centre: Zone at 1.0, Near at 2.5, Far at 5.5.
    GameObject* near = Box("Near", {0.0f, 0.0f, 3.0f}, Vector3(1.0f));
    GameObject* far = Box("Far", {0.0f, 0.0f, 6.0f}, Vector3(1.0f));
    GameObject* zone = Box("Zone", {0.0f, 0.0f, 1.5f}, Vector3(1.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    near->SetLayer(3);
    far->SetLayer(5);
    struct Row {
        const char* name;
        int mask;
        bool triggers;
        // Null when the ray must find nothing; the distance is then not looked at.
        const char* expect;
        float distance;
    };
    const int all = Physics::kAllLayers;
    for (Row r : {Row{"everything hits the trigger first", all, true, "Zone", 1.0f},
                  Row{"triggers skipped", all, false, "Near", 2.5f},
                  Row{"layer 5 only", Physics::LayerBit(5), false, "Far", 5.5f},
                  Row{"no layer hit", Physics::LayerBit(8), false, nullptr, 0.0f}}) {
        SCOPED_TRACE(r.name);
        // No frame runs between building the scene and this call, so the query has to see new
        // colliders, trigger flags and layers without waiting for a step.
        auto hit = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 20.0f, r.mask, r.triggers);
        if (!r.expect) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject()->name(), r.expect);
        EXPECT_NEAR(hit->distance, r.distance, 1e-3f);
        // The ray starts at the origin and runs along +Z, so the point's z equals the distance.
        EXPECT_NEAR(hit->point.z, r.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
        EXPECT_EQ(hit->transform, hit->collider->transform());
    }
    // Near's face is at 2.5 and the trigger is skipped, so a reach of 2.0 ends in empty space.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 2.0f, all, false)) << "beyond reach";
}

TEST_F(PhysicsTest, RaycastRejectsBadInput) {
    // Stands in the way of the +Z rays below, so that a false result comes from the bad argument
    // and not from an empty world.
    Box("Wall", {0.0f, 0.0f, 3.0f}, Vector3(1.0f));
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, 10.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {nan, 0, 1}, 10.0f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
    // The reach is measured in world units, not in multiples of the direction's length of 7.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 7}, 10.0f)) << "direction need not be unit length";
    // The wall fills z from 2.5 to 3.5. The ray starts at its centre, and the far face it leaves
    // through is not reported as a hit.
    EXPECT_FALSE(Physics::Raycast({0, 0, 3}, {0, 0, 1}, 10.0f)) << "a ray starting inside a box misses it";
}

TEST_F(PhysicsTest, RaycastHitsTheChildColliderOfABody) {
    GameObject* truck = GameObject::Create("Truck");
    truck->AddComponent<Rigidbody>()->isKinematic = true;
    truck->AddComponent<BoxCollider>()->size = {2.0f, 1.0f, 4.0f};
    // The door fills x from 1.0 to 1.2 and the truck's own box ends at 1.0. A ray coming from x =
    // 3 therefore meets the door first, at 1.2.
    GameObject* door = Box("Door", {1.1f, 0.0f, 0.0f}, {0.2f, 1.0f, 1.0f}, truck->transform());
    door->SetTag("VehicleDoor");
    auto hit = Physics::Raycast({3.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->collider->gameObject()->CompareTag("VehicleDoor"));
    // The collider is the door's, but the body is the one on its parent, since the door has none
    // of its own.
    EXPECT_EQ(hit->rigidbody, truck->GetComponent<Rigidbody>());
    EXPECT_EQ(hit->collider->attachedRigidbody(), truck->GetComponent<Rigidbody>());
}

TEST_F(PhysicsTest, ABodyOfOneColliderRestsAndIsHitWhereTheColliderIs) {
    // One collider at the body's origin is the body's shape; one set off is not.
    struct Row {
        const char* name;
        Vector3 center;
        Vector3 childAt;  // of the collider's own object under the body; zero: on the body
        // The floor's top is at 0 and the box is 0.5 high, so this is 0.5 wherever the body's
        // origin ends up. With the centre raised by 0.5, for instance, the origin rests at about
        // -0.25, below the floor's surface.
        float hitY;       // the top of the resting collider
    };
    for (Row r : {Row{"on the body", Vector3(0.0f), Vector3(0.0f), 0.5f},
                  Row{"centre raised", {0.0f, 0.5f, 0.0f}, Vector3(0.0f), 0.5f},
                  Row{"on a child set aside", Vector3(0.0f), {0.6f, 0.0f, 0.0f}, 0.5f}}) {
        SCOPED_TRACE(r.name);
        Floor();
        GameObject* crate = GameObject::Create("Crate");
        crate->transform()->SetPosition({0.0f, 2.0f, 0.0f});
        GameObject* holder = crate;
        if (r.childAt != Vector3(0.0f)) {
            holder = GameObject::Create("Part", crate->transform());
            holder->transform()->SetLocalPosition(r.childAt);
        }
        auto* box = holder->AddComponent<BoxCollider>();
        box->size = Vector3(0.5f);
        box->center = r.center;
        crate->AddComponent<Rigidbody>();
        Seconds(3.0f);
        // Goes through the crate's transform because an off-centre collider may tip or shift the
        // body as it lands. Adding the two offsets is enough, as the child is neither turned nor
        // scaled. Starting 2 above the collider's centre keeps the ray's origin outside the box.
        const Vector3 top = crate->transform()->TransformPoint(r.childAt + r.center) + Vector3(0.0f, 2.0f, 0.0f);
        auto hit = Physics::Raycast(top, {0.0f, -1.0f, 0.0f}, 5.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider, box);
        EXPECT_NEAR(hit->point.y, r.hitY, 0.03f);
        EXPECT_EQ(hit->rigidbody, crate->GetComponent<Rigidbody>());
        // Removes this row's floor and crate before the next row builds its own in the same place.
        Engine::Reset();
    }
}

TEST_F(PhysicsTest, CheckSphereCanIgnoreTriggers) {
    Floor()->SetLayer(6);
    GameObject* zone = Box("Zone", {5.0f, 1.0f, 0.0f}, Vector3(2.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    // The sphere's lowest point is 0.3 - 0.5 = -0.2, below the floor's top at 0. On the next line
    // it is 0.6 - 0.5 = 0.1, just clear of it.
    EXPECT_TRUE(Physics::CheckSphere({0.0f, 0.3f, 0.0f}, 0.5f, Physics::LayerBit(6), true));
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.6f, 0.0f}, 0.5f, Physics::LayerBit(6), true));
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.3f, 0.0f}, 0.5f, Physics::LayerBit(2), true));
    // This sphere lies wholly inside the zone and above the floor, so the trigger alone can
    // answer. Mind the last argument: true here leaves triggers out, whereas true as the last
    // argument of Physics::Raycast lets them in.
    EXPECT_TRUE(Physics::CheckSphere({5.0f, 1.0f, 0.0f}, 0.2f, Physics::kAllLayers, false));
    EXPECT_FALSE(Physics::CheckSphere({5.0f, 1.0f, 0.0f}, 0.2f, Physics::kAllLayers, true));
    // A negative radius gives false and also logs an error, which the next check looks for.
    EXPECT_FALSE(Physics::CheckSphere({0.0f, 0.3f, 0.0f}, -1.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CheckSphere"));
}

TEST_F(PhysicsTest, KinematicBodyFollowsAMovingParent) {
    GameObject* holder = GameObject::Create("CameraHolder");
    Rigidbody* held = Body("Held", {0.0f, 1.0f, 2.0f});
    held->isKinematic = true;
    // Parenting keeps the world position, so the body still starts at (0, 1, 2).
    held->transform()->SetParent(holder->transform());
    GameObject* zone = Box("Zone", {10.0f, 1.0f, 2.0f}, Vector3(1.0f));
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Probe(zone);
    for (int i = 0; i < 30; ++i) {
        // Thirty moves of a third of a unit bring the holder to x = 10. The zone starts at 9.5 and
        // the body reaches 0.25 ahead, so they first overlap at 9.25, which is passed on the 28th
        // move.
        holder->transform()->Translate({10.0f / 30.0f, 0.0f, 0.0f});
        Frames(1);
    }
    EXPECT_NEAR(held->transform()->position().x, 10.0f, 1e-4f) << "physics must not pull it back";
    // Triggers are skipped because the zone's top, at y = 1.5, lies above the body's top at 1.25
    // and would be hit first. The hit shows that the collider has followed the body as well as the
    // transform.
    auto hit = Physics::Raycast({10.0f, 5.0f, 2.0f}, {0.0f, -1.0f, 0.0f}, 10.0f, Physics::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), held->gameObject());
    EXPECT_THAT(events, ElementsAre("Zone:enter:Held"));
}

TEST_F(PhysicsTest, BodyPickedUpMidFallIsDroppedFromRest) {
    // Picked up while falling, carried kinematic, let go: it must fall from rest, not keep
    // the speed it had before it was held.
    Rigidbody* rb = Body("Item", {0.0f, 20.0f, 0.0f});
    Seconds(0.5f);
    ASSERT_LT(rb->velocity.y, -3.0f);
    rb->isKinematic = true;
    Seconds(0.5f);
    EXPECT_EQ(rb->velocity, Vector3(0.0f)) << "a held body reads no velocity";
    rb->isKinematic = false;
    Frames(1);
    // One frame of gravity adds little speed, while speed kept from the first fall would still be
    // beyond -3.
    EXPECT_GT(rb->velocity.y, -0.5f);
}

TEST_F(PhysicsTest, DynamicBodyIgnoresItsParentsMotion) {
    GameObject* parent = GameObject::Create("Parent");
    Rigidbody* rb = Body("Loose", {0.0f, 5.0f, 0.0f});
    rb->useGravity = false;
    rb->transform()->SetParent(parent->transform());
    Frames(2);
    // An ordinary child would be carried along to x = 3. A dynamic body takes its world position
    // from the simulation, so it has to stay at 0.
    parent->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Frames(2);
    EXPECT_NEAR(rb->transform()->position().x, 0.0f, 1e-4f);
    rb->transform()->SetParent(nullptr);
    Frames(2);
    EXPECT_NEAR(rb->transform()->position().x, 0.0f, 1e-4f) << "re-parenting keeps the world placement";
}

TEST_F(PhysicsTest, MovingAStaticColliderMovesItInTheWorld) {
    GameObject* wall = Box("Wall", {0.0f, 0.0f, 3.0f}, Vector3(1.0f));
    // Lets the wall settle at its first place, so that the next step has to handle a move and not
    // a first placement.
    Frames(1);
    wall->transform()->SetPosition({0.0f, 0.0f, 8.0f});
    Frames(1);
    auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f);
    ASSERT_TRUE(hit);
    // The wall's centre is now at z = 8 and its near face half a unit closer.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);
}

TEST_F(PhysicsTest, DisabledColliderLeavesTheWorld) {
    GameObject* wall = Box("Wall", {0.0f, 0.0f, 3.0f}, Vector3(1.0f));
    // No frame runs between the switches and the rays in this test, so each change has to reach
    // the queries at once.
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
    wall->GetComponent<BoxCollider>()->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 20.0f));
}

TEST_F(PhysicsTest, OtherShapesCollide) {
    Floor();
    auto* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0.0f, 2.0f, 0.0f});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    ball->AddComponent<Rigidbody>();
    auto* pill = GameObject::Create("Pill");
    pill->transform()->SetPosition({3.0f, 2.0f, 0.0f});
    auto* capsule = pill->AddComponent<CapsuleCollider>();
    capsule->radius = 0.3f;
    capsule->height = 1.6f;
    pill->AddComponent<Rigidbody>()->angularDrag = 1.0f;
    auto* ramp = GameObject::Create("Ramp");
    ramp->transform()->SetPosition({-5.0f, 0.0f, 0.0f});
    auto* mesh = ramp->AddComponent<MeshCollider>();
    // Despite the object's name this is a level square at y = 1, made of two triangles that share
    // the diagonal from vertex 0 to vertex 2. The ray below comes down on the square's centre,
    // which lies on that shared edge.
    mesh->vertices = {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    Seconds(3.0f);
    EXPECT_NEAR(ball->transform()->position().y, 0.3f, 0.03f);
    // The bounds leave room for the pill to tip over: lying on its side, its centre is one radius,
    // 0.3, above the floor.
    EXPECT_LT(pill->transform()->position().y, 0.9f);
    EXPECT_GT(pill->transform()->position().y, 0.25f);
    auto hit = Physics::Raycast({-5.0f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), ramp);
    EXPECT_NEAR(hit->point.y, 1.0f, 1e-3f);
}

TEST_F(PhysicsTest, BadBodiesAndShapesGiveAnErrorNotACrash) {
    Floor();
    Rigidbody* massless = Body("Massless", {0.0f, 3.0f, 0.0f});
    massless->mass = 0.0f;
    auto* bad = GameObject::Create("BadSphere");
    bad->AddComponent<SphereCollider>()->radius = -1.0f;
    bad->AddComponent<Rigidbody>();
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(massless->transform()->position().y, 3.0f) << "held in place";
    // The message has to carry the object's name, so that the faulty object can be found from the
    // log.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Massless"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BadSphere"));
    // Where the bad sphere ends up is left open; what counts is that no NaN or infinity reaches
    // its transform.
    EXPECT_TRUE(Math::IsFinite(bad->transform()->position()));
    // The body must be picked up again once its mass is valid, without being made anew.
    massless->mass = 2.0f;
    Seconds(1.0f);
    EXPECT_LT(massless->transform()->position().y, 1.0f) << "a mass sets it free";
}

}  // namespace
TEST_F(PhysicsTest, AStaticColliderFollowsWhicheverAncestorMoves) {
    // Statics are placed again only when their chain of transforms changed: every link counts.
    GameObject* area = GameObject::Create("Area");
    GameObject* unit = GameObject::Create("Unit", area->transform());
    GameObject* door = Box("Door", {0.0f, 0.0f, 3.0f}, Vector3(1.0f), unit->transform());
    // Runs one frame so that moved transforms reach the world, then gives the z of the door's near
    // face. A miss gives -1, which matches none of the expected values.
    const auto hitZ = [] {
        Frames(1);
        auto hit = Physics::Raycast({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 50.0f);
        return hit ? hit->point.z : -1.0f;
    };
    EXPECT_NEAR(hitZ(), 2.5f, 1e-3f);
    area->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
    // The links add up along z: area 4, unit 0 and door 3 put the centre at 7 and the face at 6.5.
    EXPECT_NEAR(hitZ(), 6.5f, 1e-3f) << "the grandparent moved";
    unit->transform()->SetLocalPosition({0.0f, 0.0f, -2.0f});
    EXPECT_NEAR(hitZ(), 4.5f, 1e-3f) << "the parent moved";
    door->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(hitZ(), 11.5f, 1e-3f) << "the collider's own object moved";
    // With false the local position is kept and the world position changes: the door's local z of
    // 10 becomes its world z, so the face is at 9.5 instead of 11.5.
    door->transform()->SetParent(nullptr, false);
    EXPECT_NEAR(hitZ(), 9.5f, 1e-3f) << "taken out of the chain";
    door->transform()->SetParent(unit->transform(), false);
    // Two changes fall in one frame here, a new parent and then a move of the grandparent. Both
    // must count: 0 - 2 + 10 puts the centre at 8 and the face at 7.5.
    area->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(hitZ(), 7.5f, 1e-3f) << "put back into the chain, which then moved again before the step";
}

}  // namespace testing_support
