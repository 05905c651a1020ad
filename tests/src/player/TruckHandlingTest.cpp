#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleButton.h"
#include "engine/physics/VehicleController.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The town's truck on Main Street, heading north, driven by the stand-in pedals.
class TruckHandlingTest : public testing_support::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        LoadTownPastTutorial();
        UseStandInPedals();
        truck->driver = GameObject::Find("TestPedals");
        PlaceTruck({3.0f, 0.0f, -70.0f}, Math::Forward);
        Seconds(1.0f);
    }
    // Yaw in degrees, with north at 0; a slight left turn therefore reads just under 360, not
    // below zero.
    float Heading() const { return truck->transform()->eulerAngles().y; }
};

}  // namespace

TEST_F(TruckHandlingTest, CruisesAtAboutOneHundredAndBrakesWithinAFewLengths) {
    gas->SetHeld(true);
    // Gets the truck up to speed first, so that the acceleration does not count towards the lowest
    // value.
    Seconds(4.0f);
    float lowest = 1000.0f, highest = 0.0f;
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        lowest = std::min(lowest, truck->speed);
        highest = std::max(highest, truck->speed);
    }
    EXPECT_GT(lowest, 95.0f) << "the truck should hold about 100 km/h on Main Street";
    EXPECT_LT(highest, 103.0f) << "the engine or the override pulls past the cut at 100";

    gas->SetHeld(false);
    brake->SetHeld(true);
    const Vector3 from = truck->transform()->position();
    // Ends once the truck is nearly still, because a brake held from standstill makes it reverse.
    for (int i = 0; i < 300 && truck->speed > 1.0f; ++i) Frames(1);
    EXPECT_LT(truck->speed, 1.0f);
    EXPECT_LT(glm::length(truck->transform()->position() - from), 15.0f) << "more than three truck lengths to stop";
}

TEST_F(TruckHandlingTest, ReversingWithRightHeldTurnsTheNoseLeftLikeACar) {
    brake->SetHeld(true);
    Seconds(2.0f);
    ASSERT_LT(truck->ForwardSpeed(), -5.0f) << "holding the brake from standstill should reverse";
    right->SetHeld(true);
    Seconds(0.5f);
    const float heading = Heading();
    // Nose 20 degrees left reads 340 and passes; 20 degrees right reads 20 and fails.
    EXPECT_GT(heading, 300.0f) << "the heading should swing left (below 360), got " << heading;
    EXPECT_LT(truck->ForwardSpeed(), -5.0f) << "steering in reverse should keep it rolling backwards";
}

TEST_F(TruckHandlingTest, StaysOnItsWheelsSteeringOverTheKerbs) {
    for (float speed : {30.0f, 60.0f, 100.0f}) {
        SCOPED_TRACE(speed);
        // Each speed starts from the same spot, as the previous pass left the truck beyond the
        // kerb.
        PlaceTruck({3.0f, 0.0f, -100.0f}, Math::Forward);
        Seconds(1.0f);
        gas->SetHeld(true);
        for (int i = 0; i < 600 && truck->speed < speed; ++i) Frames(1);
        gas->SetHeld(false);
        right->SetHeld(true);
        float lowestUp = 1.0f;
        for (int i = 0; i < 180; ++i) {
            // Steers for 40 frames, then rolls on for 140 so that a late tip is still caught.
            if (i == 40) right->SetHeld(false);
            Frames(1);
            // The up vector's y is the cosine of the tilt: 1 is upright, and 0.8 is about 37
            // degrees.
            lowestUp = std::min(lowestUp, truck->transform()->up().y);
        }
        // Without this, a truck that never met the kerb would pass the tipping check.
        EXPECT_GT(truck->transform()->position().x, 6.5f) << "the test should have taken the truck over the kerb";
        EXPECT_GT(lowestUp, 0.8f) << "the truck tipped over on the kerb";
    }
}
