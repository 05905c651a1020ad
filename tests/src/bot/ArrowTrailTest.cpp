#include <gtest/gtest.h>

#include "src/bot/ArrowTrail.h"

using bidtown::ArrowTrail;
using bidtown::GroundPose;
using bidtown::Pedals;
using bidtown::TownPlan;
using bidtown::TruckFrame;
using engine::Vector2;

namespace {

/// An arrow's tip at (x, z), pointing `heading` degrees clockwise from north.
TruckFrame Arrow(float x, float z, float heading) { return {{x, 0.04f, z}, heading}; }

/// One street along x at z = 140, 10 m wide, as in front of an area's gate at (60, 146).
TownPlan StreetBeforeGate() {
    TownPlan town;
    town.streets = {{{-100.0f, 140.0f}, {100.0f, 140.0f}, 10.0f, false}};
    return town;
}

void ExpectPedals(const Pedals& p, const Pedals& wanted, const char* name) {
    EXPECT_EQ(p.gas, wanted.gas) << name;
    EXPECT_EQ(p.brake, wanted.brake) << name;
    EXPECT_EQ(p.steer, wanted.steer) << name;
}

}  // namespace

TEST(ArrowTrailTest, ArrowsArePassedWhenReachedOrGoneBeyondAndTheDriveRunsOnPastTheLast) {
    // North, then a turn to the east.
    ArrowTrail trail({Arrow(0, 10, 0), Arrow(0, 17, 0), Arrow(3.5f, 20, 90), Arrow(10.5f, 20, 90)});
    struct Row {
        const char* name;
        GroundPose truck;
        std::size_t passed;
        Vector2 target;
    };
    const Row rows[] = {
        {"short of the first", {{0, 0}, 0}, 0, {0, 10}},
        {"beside the first, beyond it the way it points (not the turn's, off its way)", {{4, 12}, 0}, 1, {0, 17}},
        {"at the second", {{0, 12}, 0}, 2, {3.5f, 20}},
        {"at the turn", {{2, 19}, 60}, 3, {10.5f, 20}},
        {"past the last: on the way it points", {{11, 20}, 90}, 4, {30.5f, 20}},
    };
    for (const Row& r : rows) {
        const Vector2 target = trail.Target(r.truck);
        EXPECT_EQ(trail.passed(), r.passed) << r.name;
        EXPECT_NEAR(target.x, r.target.x, 1e-4f) << r.name;
        EXPECT_NEAR(target.y, r.target.y, 1e-4f) << r.name;
    }
    // Arrows the truck is beyond, but far off, are not passed by that; the ones before an arrow
    // it has reached are, whether or not it came near them.
    ArrowTrail far({Arrow(0, 10, 0), Arrow(0, 17, 0), Arrow(0, 40, 0)});
    far.Target({{30, 40}, 0});
    EXPECT_EQ(far.passed(), 0u);
    far.Target({{2, 38}, 0});
    EXPECT_EQ(far.passed(), 3u);
}

TEST(ArrowTrailTest, CruisesAlongStraightArrowsAndSlowsWhereTheyTurnAndEnd) {
    std::vector<TruckFrame> arrows;
    for (float z = 10; z <= 100; z += 10) arrows.push_back(Arrow(0, z, 0));
    for (float x = 10; x <= 50; x += 10) arrows.push_back(Arrow(x, 100, 90));
    ArrowTrail trail(arrows);
    struct Row {
        const char* name;
        GroundPose truck;
        float speed;
    };
    const Row rows[] = {
        {"on the straight", {{0, 0}, 0}, ArrowTrail::kCruise},
        {"further on", {{0, 60}, 0}, ArrowTrail::kCruise},
        {"the turn within reach", {{0, 83}, 0}, ArrowTrail::kCornerSpeed},
        {"round the turn", {{20, 100}, 90}, ArrowTrail::kCruise},
        {"at the last", {{44, 100}, 90}, ArrowTrail::kCornerSpeed},
    };
    for (const Row& r : rows) {
        trail.Target(r.truck);
        EXPECT_EQ(trail.WantedSpeed(r.truck), r.speed) << r.name;
    }
}

TEST(ArrowTrailTest, ArrowsBehindATruckInALaneAreBackedToStraightOutOfTheGateThenRound) {
    // The truck stands in the lane past the gate, nose north; the arrows lead back out and west.
    ArrowTrail trail({Arrow(60, 146.5f, 180), Arrow(56.5f, 143, -90), Arrow(49.5f, 143, -90), Arrow(42.5f, 143, -90),
                      Arrow(35.5f, 143, -90)},
                     StreetBeforeGate());
    struct Row {
        const char* name;
        GroundPose truck;
        Pedals pedals;
        bool backing;
    };
    const Row rows[] = {
        {"in the lane: straight back", {{60, 153}, 0}, {.brake = true}, true},
        {"in the gate: still straight", {{60, 146}, 0}, {.brake = true}, true},
        // The next arrow is abeam now, not behind; backing goes on till it is nearly ahead.
        {"on the street: back round, the nose swinging west", {{60, 141}, 0}, {.brake = true, .steer = 1}, true},
        {"swung round: forward, on to the west", {{61, 140}, -60}, {.gas = true, .steer = -1}, false},
    };
    for (const Row& r : rows) {
        const Pedals p = trail.Drive(r.truck, 0.0f, trail.Target(r.truck));
        ExpectPedals(p, r.pedals, r.name);
        EXPECT_EQ(trail.backing(), r.backing) << r.name;
    }
}
