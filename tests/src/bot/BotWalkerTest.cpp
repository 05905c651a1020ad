#include <gtest/gtest.h>

#include "engine/script/ScriptParser.h"
#include "src/bot/BotWalker.h"

using bidtown::BotSteps;
using bidtown::BotWalker;
using bidtown::GroundPose;
using engine::Vector2;

namespace {

/// The stick push of the one step a walker added.
Vector2 PushOf(const BotSteps& steps) {
    EXPECT_EQ(steps.lines().size(), 1u);
    engine::Script script;
    engine::ScriptError error;
    EXPECT_TRUE(engine::ScriptParser::Parse(steps.lines().front(), script, error)) << error.Describe();
    EXPECT_EQ(script.steps.front().kind, engine::ScriptStep::Kind::Stick);
    return script.steps.front().vector;
}

}  // namespace

TEST(BotWalkerTest, WalksStraightWhileItGainsAndSideStepsEachWayWhenBlocked) {
    BotWalker walker;
    const Vector2 target{0, 20};
    double now = 0.0;
    auto step = [&](const GroundPose& at) {
        BotSteps steps;
        walker.Step(at, target, now, steps);
        now += 0.1;
        return PushOf(steps);
    };
    // Getting closer: straight at it.
    for (float z = 0.0f; z < 3.0f; z += 0.4f) EXPECT_NEAR(step({{0, z}, 0}).y, 1.0f, 1e-3f);
    // Then stuck against something: after a second it steps aside one way...
    const GroundPose stuck{{0, 3}, 0};
    Vector2 push{0.0f};
    for (int i = 0; i < 12; ++i) push = step(stuck);
    EXPECT_GT(std::fabs(push.x), 0.9f) << "sideways";
    const float firstSide = push.x;
    // ...and, still stuck when that is over, the other way for longer.
    int sideways = 0;
    Vector2 second{0.0f};
    for (int i = 0; i < 40; ++i) {
        const Vector2 p = step(stuck);
        if (std::fabs(p.x) > 0.9f && p.x * firstSide < 0.0f) {
            second = p;
            ++sideways;
        }
    }
    EXPECT_LT(second.x * firstSide, 0.0f) << "the other side";
    EXPECT_GE(sideways, 15) << "a longer side-step the second time";
}

TEST(BotWalkerTest, StillBlockedAfterBothSideStepsItBacksOutEachWayAndStraightBack) {
    // Wedged in a gap that narrows ahead (the truck on one side, an item lying by it on the
    // other): neither side-step helps, so it backs out the way it came.
    BotWalker walker;
    const GroundPose stuck{{0, 3}, 0};
    double now = 0.0;
    bool backLeft = false, backRight = false, straightBack = false;
    for (int i = 0; i < 300; ++i) {
        BotSteps steps;
        walker.Step(stuck, {0, 20}, now, steps);
        now += 0.1;
        const Vector2 p = PushOf(steps);
        backLeft |= p.y < -0.5f && p.x < -0.5f;
        backRight |= p.y < -0.5f && p.x > 0.5f;
        straightBack |= p.y < -0.99f;
    }
    EXPECT_TRUE(backLeft && backRight && straightBack) << backLeft << backRight << straightBack;
}
