/*
 * Checks tweens, sequences and easing curves by stepping the engine clock and reading the animated
 * value at chosen moments. Tweens are configured by chained calls straight after creation and then
 * advance as frames pass, on game time or real time. The tests also cover how a tween ends: by
 * completing, by rewinding, by being killed or by losing its target.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/time/Sequence.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;
using TweenTest = EngineTest;

TEST_F(TweenTest, TweenWaitsItsDelayTakesItsStartThenAndEndsExactly) {
    Transform* t = GameObject::Create("T")->transform();
    int completed = 0;
    Tween::MoveLocalY(t, 10.0f, 1.0f).Delay(0.5f).Ease(Ease::Linear).OnComplete([&] { ++completed; });
    Seconds(0.25f);
    t->SetLocalPosition({0, 2, 0});  // moved during the delay: the tween starts from here
    Seconds(0.25f + 0.5f);
    // The delay ends at 0.5 s, and half of the one-second move has run by now: 2 + (10 - 2) * 0.5
    // = 6. A start taken at creation would give 5, outside the tolerance.
    EXPECT_NEAR(t->localPosition().y, 6.0f, 0.2f);
    Seconds(0.6f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RealTimeTweensRunWhilePausedAndGameTimeOnesWait) {
    Transform* game = GameObject::Create("G")->transform();
    Transform* real = GameObject::Create("R")->transform();
    Tween::MoveLocalX(game, 1.0f, 0.5f);
    Tween::MoveLocalX(real, 1.0f, 0.5f).RealTime();
    Time::SetTimeScale(0.0f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(game->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(real->localPosition().x, 1.0f);
}

TEST_F(TweenTest, ATweenDiesWithItsTargetWithoutCompleting) {
    GameObject* go = GameObject::Create("T");
    bool completed = false;
    Tweener tween = Tween::MoveLocal(go->transform(), {1, 1, 1}, 1.0f).OnComplete([&] { completed = true; });
    Frames(5);
    Destroy(go);
    // Runs well past the tween's one second, so a completion that was merely late would show up
    // too.
    Seconds(2.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RewindInsideOnCompletePutsTheTargetBack) {
    Transform* label = GameObject::Create("Label")->transform();
    label->SetLocalPosition({-500, 0, 0});
    // Declared before it is assigned because the callback captures it by reference and uses it
    // once the tween has finished.
    Tweener slide;
    slide = Tween::MoveLocalX(label, 0.0f, 1.0f).RealTime().OnComplete([&] { slide.Rewind(); });
    Seconds(1.1f);
    EXPECT_FLOAT_EQ(label->localPosition().x, -500.0f);
    EXPECT_FALSE(slide.IsActive());
}

TEST_F(TweenTest, SequencePlaysItsTweensInOrderAndRewindsThemAll) {
    Transform* t = GameObject::Create("T")->transform();
    bool done = false;
    Sequence seq = Sequence::Create();
    seq.Append(Tween::MoveLocalX(t, 5.0f, 0.5f).Ease(Ease::Linear));
    seq.Append(Tween::MoveLocalY(t, 3.0f, 0.5f).Delay(0.5f).Ease(Ease::Linear));
    seq.OnComplete([&] { done = true; });
    // The first tween ends at 0.5 s, the second waits until 1.0 s and moves until 1.5 s. So 0.75 s
    // falls within the delay, and the 1.55 s reached below lies just past the end.
    Seconds(0.75f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 0.0f) << "the second tween is still in its delay";
    Seconds(0.8f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(t->localPosition().y, 3.0f);
    seq.Rewind();
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, ValueTweenAndKill) {
    float value = 0.0f;
    Tweener v = Tween::Value(0.0f, 100.0f, 1.0f, [&](float x) { value = x; }).Ease("Linear");
    Seconds(0.5f);
    EXPECT_NEAR(value, 50.0f, 2.0f);
    // Killing with true jumps to the end value and calls the setter at once, with no frame needed.
    v.Kill(true);
    EXPECT_FLOAT_EQ(value, 100.0f);
    // An unknown curve name is not fatal: the tween is still made and the name appears in a
    // warning.
    Tween::Value(0, 1, 1, [](float) {}).Ease("NoSuchCurve");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchCurve"));
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const char* name : {"Linear", "OutQuad", "InOutQuad", "InOutQuint", "OutFlash", "InBack", "OutBounce",
                             "InOutElastic", "InOutExpo", "InSine"}) {
        auto ease = EaseFromName(name);
        ASSERT_TRUE(ease) << name;
        EXPECT_FLOAT_EQ(Evaluate(*ease, 0.0f), 0.0f) << name;
        EXPECT_FLOAT_EQ(Evaluate(*ease, 1.0f), 1.0f) << name;
    }
    // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. InOutQuint below its midpoint is 16 * t^5,
    // about 0.0156 at one quarter.
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuint, 0.25f), 16.0f * 0.25f * 0.25f * 0.25f * 0.25f * 0.25f);
    EXPECT_FALSE(EaseFromName("Wobbly"));
}
