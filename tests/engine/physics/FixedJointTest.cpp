/*
 * Checks that a FixedJoint holds an item to a moving carrier or to the world, and how it ends when
 * it is destroyed, overloaded or left without a usable body. The fixture adds no floor, so an item
 * that is not held falls and its height shows it.
 */
#include <gmock/gmock.h>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/PhysicsFixture.h"

using namespace engine;

namespace testing_support {
namespace {

class FixedJointTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        carrier = Body("Carrier", {0.0f, 1.0f, 0.0f}, 1.0f);
        // Heavy and free of gravity, so it stays at its height and the item hardly pulls it along.
        carrier->mass = 500.0f;
        carrier->useGravity = false;
        item = Body("Item", {0.0f, 1.0f, 1.5f}, 0.5f);
    }
    Rigidbody* carrier = nullptr;
    Rigidbody* item = nullptr;
};

TEST_F(FixedJointTest, AddedAtRunTimeItCarriesTheItem) {
    Frames(2);
    auto* joint = item->gameObject()->AddComponent<FixedJoint>();
    // Set after AddComponent but before the next frame, so the joint must take up the body from
    // here.
    joint->connectedBody = carrier;
    carrier->isKinematic = true;
    for (int i = 0; i < 60; ++i) {
        // Each frame moves 4 / 60, about 0.067, so a lag of one frame stays within the tolerance
        // of 0.1 on x.
        carrier->MovePosition(carrier->position() + Vector3(4.0f / 60.0f, 0.0f, 0.0f));
        Frames(1);
    }
    EXPECT_TRUE(joint->IsActive());
    Vector3 offset = item->transform()->position() - carrier->transform()->position();
    EXPECT_NEAR(offset.x, 0.0f, 0.1f) << "at most a frame of lag";
    EXPECT_NEAR(offset.y, 0.0f, 0.05f) << "held against gravity";
    EXPECT_NEAR(offset.z, 1.5f, 0.05f);
    EXPECT_GT(carrier->transform()->position().x, 3.0f);

    Destroy(joint);
    Seconds(1.0f);
    // One second of free fall is about 4.9 m, so from height 1 it ends well below 0.
    EXPECT_LT(item->transform()->position().y, 0.0f) << "freed, it falls";
}

TEST_F(FixedJointTest, WithoutAConnectedBodyItHoldsToTheWorld) {
    // connectedBody stays null, which fixes the item where it is; unheld, it would drop about 4.9
    // m in the second that follows.
    item->gameObject()->AddComponent<FixedJoint>();
    Seconds(1.0f);
    EXPECT_NEAR(item->transform()->position().y, 1.0f, 0.02f);
}

TEST_F(FixedJointTest, BreaksAboveItsForceLimit) {
    // A Ref, since the joint destroys itself during the test and a raw pointer would dangle.
    Ref<FixedJoint> joint = item->gameObject()->AddComponent<FixedJoint>();
    joint->breakForce = 2.0f;  // the item weighs about 9.8 N
    Seconds(0.5f);
    EXPECT_FALSE(joint) << "a broken joint destroys itself";
    // Half a second of free fall is about 1.2 m, which leaves room for some frames before the
    // break.
    EXPECT_LT(item->transform()->position().y, 0.8f);
}

TEST_F(FixedJointTest, ConnectedBodyDestroyedLeavesItInert) {
    auto* joint = item->gameObject()->AddComponent<FixedJoint>();
    joint->connectedBody = carrier;
    Frames(3);
    // Only the carrier goes. The joint sits on the item, so the raw pointer to it stays valid.
    Destroy(carrier->gameObject());
    Seconds(0.5f);
    EXPECT_FALSE(joint->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "destroyed body"));
    // A joint still solved against a missing body could turn the position into NaN.
    EXPECT_TRUE(Math::IsFinite(item->transform()->position()));

    auto* late = GameObject::Create("Late")->AddComponent<Rigidbody>();
    auto* second = late->gameObject()->AddComponent<FixedJoint>();
    // A body can't be held to itself, so this joint must stay inactive and log an error of its
    // own.
    second->connectedBody = late;
    Frames(2);
    EXPECT_FALSE(second->IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its own body"));
}

}  // namespace
}  // namespace testing_support
