#include <gtest/gtest.h>

#include "engine/script/ScriptParser.h"
#include "src/bot/BotView.h"
#include "src/bot/LookAim.h"

using bidtown::BotSteps;
using bidtown::EyePose;
using bidtown::LookAim;
using engine::Vector2;
using engine::Vector3;

namespace {

/// The drag of the one look step added, or none.
std::optional<Vector2> DragOf(const BotSteps& steps) {
    if (steps.lines().empty()) return std::nullopt;
    engine::Script script;
    engine::ScriptError error;
    EXPECT_TRUE(engine::ScriptParser::Parse(steps.lines().front(), script, error)) << error.Describe();
    return script.steps.front().vector;
}

}  // namespace

TEST(LookAimTest, DragsTowardThePointLearnsHowFarAPixelTurnsAndStopsWhenOnIt) {
    // A view that turns 0.025 degrees per pixel (positive drags turn right and look up) and
    // stops looking down at 32 degrees, as when carrying.
    EyePose eye{{0, 1.6f, 0}, 0.0f, 0.0f};
    const Vector3 target{3, 0.2f, 3};
    const Vector2 wanted = LookAim::Error(eye, target);
    EXPECT_NEAR(wanted.x, 45.0f, 1e-3f);
    EXPECT_LT(wanted.y, -10.0f) << "below the eye";
    LookAim aim;
    int looks = 0;
    for (; looks < 20; ++looks) {
        BotSteps steps;
        if (aim.Step(eye, target, 1.0f, steps)) break;
        const std::optional<Vector2> drag = DragOf(steps);
        ASSERT_TRUE(drag);
        EXPECT_LE(std::fabs(drag->x), LookAim::kMaxDrag);
        eye.yaw += drag->x * 0.025f;
        eye.pitch = std::max(eye.pitch + drag->y * 0.025f, -32.0f);
    }
    EXPECT_LT(looks, 8) << "it learns the turn rate instead of creeping";
    EXPECT_LE(std::fabs(LookAim::Error(eye, target).x), 1.0f);
    BotSteps none;
    EXPECT_TRUE(aim.Step(eye, target, 1.0f, none));
    EXPECT_TRUE(none.lines().empty());
    // Across north the turn goes the short way.
    EXPECT_NEAR(LookAim::Error({{0, 0, 0}, 170.0f, 0.0f}, {-1, 0, -10}).x, 15.71f, 0.1f);
}
