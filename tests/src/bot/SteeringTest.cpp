/*
 * Checks the steering maths that turns a pose and a target point into a bearing error, pedals, a
 * walking stick or a point to aim for. The calls are static and get what they need as arguments,
 * so the tests share no state and can run in any order. Tables of rows feed one call each, and the
 * failure text tells which row broke.
 */
#include <gtest/gtest.h>

#include "src/bot/Steering.h"

using bidtown::GroundPose;
using bidtown::Pedals;
using bidtown::Steering;
using engine::Vector2;

// The error wraps into the half turn either side of the heading. From 170 toward (-1, -10), whose
// bearing is 185.71, it is 15.71 and not -344.29.
TEST(SteeringTest, BearingErrorIsSignedClockwiseFromTheHeading) {
    struct Row {
        float heading;
        Vector2 target;
        float error;
    };
    // +Z is north, +X east; headings are degrees clockwise from north.
    const Row rows[] = {
        {0, {0, 10}, 0},     {0, {10, 0}, 90},     {0, {-10, 0}, -90},  {90, {0, 10}, -90},
        {-90, {0, -10}, -90}, {170, {-1, -10}, 15.71f}, {-170, {1, -10}, -15.71f}, {0, {-1, -10}, -174.29f},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(Steering::BearingError({{0, 0}, r.heading}, r.target), r.error, 0.01f) << r.heading << " to " << r.target.x
                                                                                              << "," << r.target.y;
}

// Steer is compared exactly, so the 0.23 degrees toward (0.2, 50) must give a plain 0. The brake
// doubles as reverse: a target behind gives brake from a standstill, with the wheel turned away
// from its side, because backing that way swings the nose toward it.
TEST(SteeringTest, DrivesTowardTheTargetAtTheWantedSpeed) {
    const GroundPose north{{0, 0}, 0};
    struct Row {
        const char* name;
        float speed;
        Vector2 target;
        float wanted;
        Pedals pedals;
    };
    const Row rows[] = {
        {"ahead, slow: gas, straight", 2, {0.2f, 50}, 14, {.gas = true}},
        {"ahead, at speed: coast", 14.5f, {0, 50}, 14, {}},
        {"ahead, too fast: brake", 20, {0, 50}, 14, {.brake = true}},
        {"a little right: gas and right", 5, {10, 50}, 14, {.gas = true, .steer = 1}},
        {"sharp left at speed: brake and left", 10, {-20, 5}, 14, {.brake = true, .steer = -1}},
        {"sharp left at a crawl: gas and left", 1, {-20, 5}, 14, {.gas = true, .steer = -1}},
        {"behind on the right: back up, wheel left", 0, {5, -20}, 14, {.brake = true, .steer = -1}},
        {"behind, backing fast enough: coast", 4, {-5, -20}, 14, {.steer = 1}},
    };
    for (const Row& r : rows) {
        const Pedals p = Steering::Drive(north, r.speed, r.target, r.wanted);
        EXPECT_EQ(p.gas, r.pedals.gas) << r.name;
        EXPECT_EQ(p.brake, r.pedals.brake) << r.name;
        EXPECT_EQ(p.steer, r.pedals.steer) << r.name;
    }
}

// Stick x is rightward and y forward as the walker sees them, so facing east a target to the north
// is full left, (-1, 0).
TEST(SteeringTest, TheWalkingStickPointsAtTheTargetWithoutTurning) {
    const GroundPose east{{0, 0}, 90};
    const Vector2 ahead = Steering::WalkStick(east, {10, 0});
    EXPECT_NEAR(ahead.x, 0, 1e-5f);
    EXPECT_NEAR(ahead.y, 1, 1e-5f);
    const Vector2 north = Steering::WalkStick(east, {0, 10});  // on the walker's left
    EXPECT_NEAR(north.x, -1, 1e-5f);
    EXPECT_NEAR(north.y, 0, 1e-5f);
}

TEST(SteeringTest, TheTruckSteersForAPointOnAlongTheLineSoADriftBringsItBackOntoIt) {
    struct Row {
        const char* name;
        Vector2 at;
        Vector2 aim;
    };
    // The way runs north along Main Street's middle from (0, 0) to (0, 80).
    const Row rows[] = {
        {"on the line", {0, 20}, {0, 30}},
        {"drifted into the parking lane: back toward the middle", {4.5f, 20}, {0, 30}},
        {"behind the start: the start's point on", {2, -5}, {0, 10}},
        {"near the end: the end itself", {1, 75}, {0, 80}},
        {"past the end", {0, 90}, {0, 80}},
    };
    // The truck's place is projected onto the way and held between its ends before the 10 is
    // added: (2, -5) gives 0 + 10, not -5 + 10. The sum is held at the end as well, so 75 + 10
    // gives 80.
    for (const Row& r : rows) {
        const Vector2 aim = Steering::OnTheLine({0, 0}, {0, 80}, r.at, 10.0f);
        EXPECT_NEAR(aim.x, r.aim.x, 1e-4f) << r.name;
        EXPECT_NEAR(aim.y, r.aim.y, 1e-4f) << r.name;
    }
    // Start and end coincide, so there is no direction to work out; the result must be the point
    // itself and not NaN.
    EXPECT_EQ(Steering::OnTheLine({5, 5}, {5, 5}, {0, 0}, 10.0f), Vector2(5, 5)) << "a way of no length";
}
