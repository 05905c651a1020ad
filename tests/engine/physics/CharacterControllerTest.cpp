/*
 * Walks a CharacterController over a floor and checks how it meets ground, walls, steps, triggers
 * and bad input. Tests set walkVelocity, let simulated time pass and read the position of the
 * feet, while Walker turns that velocity plus its own gravity into one Move each frame.
 */
#include <gmock/gmock.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/time/Time.h"

using namespace engine;

namespace testing_support {
namespace {

/// Walks its controller each frame the way the first-person mover does: a horizontal speed
/// plus gravity held at -2 m/s while grounded.
class Walker : public Component {
public:
    Vector3 walkVelocity{0.0f};
    float vertical = 0.0f;
    CharacterController* cc = nullptr;
    void Update() override {
        // isGrounded comes from the latest Move. The small downward speed keeps pressing the
        // controller to the floor, and without the reset the speed would grow by 15 m/s for every
        // second spent standing. An upward speed is left alone.
        if (cc->isGrounded && vertical < 0.0f) vertical = -2.0f;
        vertical += -15.0f * Time::deltaTime();
        cc->Move((walkVelocity + Vector3(0.0f, vertical, 0.0f)) * Time::deltaTime());
    }
};

class CharacterControllerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Floor();
        auto* go = GameObject::Create("Player");
        // It starts in the air: falling 1.2 m at 15 m/s² takes about 0.4 s, so the waits of 0.5 s
        // and more are enough to land.
        go->transform()->SetPosition({0.0f, 1.2f, 0.0f});
        cc = go->AddComponent<CharacterController>();
        cc->center = {0.0f, 1.0f, 0.0f};  // origin at the feet
        walker = go->AddComponent<Walker>();
        // Must be set before the first frame, because Update uses it without a check.
        walker->cc = cc;
    }
    Vector3 Feet() const { return cc->transform()->position(); }
    CharacterController* cc = nullptr;
    Walker* walker = nullptr;
};

TEST_F(CharacterControllerTest, SettlesGroundedOnTheFloor) {
    Seconds(1.0f);
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    walker->walkVelocity = {0.0f, 0.0f, 4.0f};
    Seconds(1.0f);
    EXPECT_TRUE(cc->isGrounded);
    EXPECT_NEAR(Feet().z, 4.0f, 0.2f);
    EXPECT_NEAR(cc->velocity.z, 4.0f, 0.01f);
}

TEST_F(CharacterControllerTest, WallStopsItEvenAtSprintSpeed) {
    Box("Wall", {0.0f, 1.5f, 3.0f}, {6.0f, 3.0f, 0.2f});
    walker->walkVelocity = {0.0f, 0.0f, 6.0f};
    Seconds(3.0f);
    // The wall is 0.2 thick around z = 3, so its near face is at 2.9 and the centre must stop one
    // radius short of it. The lower bound below shows that it did reach the wall.
    EXPECT_LT(Feet().z, 2.9f - cc->radius + 0.05f);
    EXPECT_GT(Feet().z, 2.3f);
    EXPECT_NEAR(cc->velocity.z, 0.0f, 0.05f);
    EXPECT_TRUE(cc->isGrounded);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallHitAtAnAngle) {
    Box("Wall", {0.0f, 1.5f, 3.0f}, {20.0f, 3.0f, 0.2f});
    walker->walkVelocity = Vector3(3.0f, 0.0f, 3.0f);
    // Unhindered, 2 s at 3 m/s would bring it to 6 on both axes; the wall may take only the z
    // part.
    Seconds(2.0f);
    EXPECT_LT(Feet().z, 2.5f);
    EXPECT_GT(Feet().x, 5.0f) << "the sideways part of the walk carries on";
}

TEST_F(CharacterControllerTest, ClimbsAStepButNotALedge) {
    Box("Step", {0.0f, 0.125f, 3.0f}, {2.0f, 0.25f, 2.0f});
    Box("Ledge", {5.0f, 0.3f, 3.0f}, {2.0f, 0.6f, 2.0f});
    // Gives it time to land, so that it meets the step from the floor and not from the air.
    Seconds(0.5f);
    walker->walkVelocity = {0.0f, 0.0f, 3.0f};
    // 3 m/s for 1.2 s leads to about z = 3.6, still on the step, which reaches from 2 to 4.
    Seconds(1.2f);
    EXPECT_NEAR(Feet().y, 0.25f, 0.05f) << "on top of the step";
    EXPECT_TRUE(cc->isGrounded);

    // Back on the floor, now in line with the ledge. walkVelocity still holds, so it walks on
    // towards the face at z = 2.
    cc->transform()->SetPosition({5.0f, 0.0f, 0.0f});
    Seconds(1.2f);
    EXPECT_NEAR(Feet().y, 0.0f, 0.05f);
    EXPECT_LT(Feet().z, 2.0f - cc->radius + 0.05f);
}

TEST_F(CharacterControllerTest, SetsOffTriggers) {
    GameObject* zone = Box("StartPoint", {0.0f, 1.0f, 3.0f}, {2.0f, 2.0f, 1.0f});
    // As a trigger the box no longer blocks, and 8 m of walking carries the player in at one side
    // and out at the other. Both objects have a probe, so each event is noted twice.
    zone->GetComponent<BoxCollider>()->isTrigger = true;
    Probe(zone);
    Probe(cc->gameObject());
    walker->walkVelocity = {0.0f, 0.0f, 4.0f};
    Seconds(2.0f);
    EXPECT_THAT(events, testing::ElementsAre("StartPoint:enter:Player", "Player:enter:StartPoint",
                                             "StartPoint:exit:Player", "Player:exit:StartPoint"));
}

TEST_F(CharacterControllerTest, BadMovesDoNothing) {
    Seconds(0.5f);
    Vector3 before = Feet();
    // Move is called directly and the position read with no frame in between, so Walker can't
    // shift it.
    cc->Move({std::nanf(""), 0.0f, 0.0f});
    EXPECT_EQ(Feet(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "non-finite"));
    cc->SetEnabled(false);
    cc->Move({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Feet(), before);
}

}  // namespace
}  // namespace testing_support
