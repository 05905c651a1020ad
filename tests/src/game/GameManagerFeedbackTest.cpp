/*
 * Exercises what the player sees and hears back from the game director in the loaded town: the
 * clock, the sliding instruction bar, pause, the cash and XP fly-ups, the level-up panel and
 * confetti. Tests call the director or tap a button, let game time or frames pass, and then read
 * the hub's widgets. The timings matter, because the bar, the fly-ups and the delayed destroy are
 * checked just before and just after the moment they should change.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameClock.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"
#include "src/ui/UITheme.h"
#include "src/world/SceneCheck.h"
#include "support/TownFixture.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The real town on a store past the tutorial, so the instruction bar cycles from the start.
class GameManagerFeedbackTest : public testing_support::TownFixture {
protected:
    // The base set-up and the town load come first, because the two Instance calls need the loaded
    // scene. The one frame then lets the instruction bar's cycle begin, so spans in the tests
    // count from about there.
    void SetUp() override {
        TownFixture::SetUp();
        LoadTownPastTutorial();
        director = GameManager::Instance();
        hub = UIManager::Instance();
        Frames(1);
    }
    float BarHeight() const { return hub->instructionBarPanel->anchoredPosition().y; }

    GameManager* director = nullptr;
    UIManager* hub = nullptr;
};

TEST_F(GameManagerFeedbackTest, TheClockShowsDayMonthYearAndTwelveHourTime) {
    // A fixed moment makes the format checkable: hour 14 reads as 02 PM, and day 3 and minute 5
    // are padded to two digits. The director's next frame overwrites it.
    GameClock(*director).Show(DateTime{.year = 2026, .month = 3, .day = 3, .hour = 14, .minute = 5});
    EXPECT_EQ(director->CurrentDate(), "03-Mar-26");
    EXPECT_EQ(director->CurrentTime(), "02:05 PM");
    EXPECT_EQ(hub->currentDateTxt->text(), "03-Mar-26");
    EXPECT_EQ(hub->currentTimeTxt->text(), "02:05 PM");
    Frames(1);
    EXPECT_EQ(hub->currentTimeTxt->text(), DateTime::Now().TimeText()) << "every frame takes the local time again";
}

TEST_F(GameManagerFeedbackTest, TheInstructionBarSlidesInStaysSlidesOutAndComesBack) {
    director->SetInstructionBarText("Drive to the <b>auction</b>");
    EXPECT_EQ(hub->instructionBarTxt->text(), "Drive to the <b>auction</b>");
    // Heights after each span of game time from the first frame of the cycle.
    struct Step {
        float seconds;
        float height;
        float tolerance;
        const char* phase;
    };
    // One cycle lasts 12 s: 2 s in, 3 s in view, 2 s out, 5 s away. The spans add up, so the rows
    // are read at 1.0, 2.1, 4.9, 5.2, 7.1, 11.9 and 13.1 s. Sliding in covers 208 units, from 177
    // to -31, so half way is 73. Sliding out starts lower, at -61, and covers 238: 0.2 s of its 2
    // s gives -61 + 23.8 = -37.2. Tolerances are wide only for rows read in mid-slide.
    const Step steps[] = {
        {1.0f, 73.0f, 4.0f, "half way in after 1 s"},  {1.1f, -31.0f, 0.01f, "fully in after 2 s"},
        {2.8f, -31.0f, 0.01f, "still in until 3 s"},   {0.3f, -61.0f + 238.0f * 0.1f, 4.0f, "out from just below"},
        {1.9f, 177.0f, 0.01f, "out of view after 2 s"}, {4.8f, 177.0f, 0.01f, "away for 5 s"},
        {1.2f, 177.0f - 208.0f * 0.5f, 12.0f, "in again on the next cycle"},
    };
    for (const Step& step : steps) {
        Seconds(step.seconds);
        EXPECT_NEAR(BarHeight(), step.height, step.tolerance) << step.phase;
    }
}

TEST_F(GameManagerFeedbackTest, TheInstructionBarHoldsOutOfViewWhileAnEventPanelIsOpen) {
    Seconds(1.0f);
    ASSERT_LT(BarHeight(), 150.0f) << "sliding in";
    hub->eventPanelisActive = true;
    // Long enough for the running cycle to finish. An unheld 12 s cycle would also be out of view
    // at 21 s and again 2.1 s later, so it is the return to -31 after closing that shows the bar
    // was waiting for the flag.
    Seconds(20.0f);
    EXPECT_NEAR(BarHeight(), 177.0f, 0.5f) << "a panel opened mid-cycle: the bar goes out at the end of this one and waits";
    hub->eventPanelisActive = false;
    Seconds(2.1f);
    EXPECT_NEAR(BarHeight(), -31.0f, 0.01f) << "the panel closed: the bar slides in";
}

TEST_F(GameManagerFeedbackTest, PauseStopsTimeAndRoutinesWhileRealTimeTweensFinishAndResumeGoesOn) {
    Seconds(0.5f);
    director->ShowCashUpdateAnim(true, 250, nullptr);
    // Set by hand here, so that its return to false below shows the fly-up has landed.
    director->ShouldNotShowCashTweenAnim = true;
    int cashViews = 0;
    EconomyManager::onCashViewUpdated.Add(GameObject::Create("CashViewCounter"), [&] { ++cashViews; });
    ASSERT_TRUE(PointerDriver::Tap("pauseBtn"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(hub->pausePanelGO->activeSelf());
    EXPECT_TRUE(hub->eventPanelisActive);
    EXPECT_FALSE(hub->navHudCanvasGO->activeSelf());
    const double gameTime = Time::time();
    const float height = BarHeight();
    // Counted in frames because game time is stopped. The height is compared for exact equality:
    // even one small step of the slide would fail it.
    Frames(180);
    EXPECT_EQ(Time::time(), gameTime) << "game time stands";
    EXPECT_EQ(BarHeight(), height) << "the bar's routine holds where it was";
    EXPECT_FALSE(director->ShouldNotShowCashTweenAnim) << "the cash fly-up runs on real time and lands";
    EXPECT_EQ(hub->cashDisplayTweenCVG->alpha(), 0.0f);
    EXPECT_EQ(cashViews, 1);

    ASSERT_TRUE(PointerDriver::Tap("resumeBtn"));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hub->pausePanelGO->activeSelf());
    EXPECT_FALSE(hub->eventPanelisActive);
    EXPECT_TRUE(hub->navHudCanvasGO->activeSelf());
    Seconds(0.5f);
    EXPECT_GT(Time::time(), gameTime + 0.4);
    // The pause caught the bar on its way in, and in means a lower height, so going on must bring
    // it further down.
    EXPECT_LT(BarHeight(), height) << "the cycle goes on from where it stopped";
}

TEST_F(GameManagerFeedbackTest, ACashChangeDuringAFlyUpMovesTheMoneyWithoutASecondAnimation) {
    int moved = 0;
    director->MoveCashWithUpdateAnim(false, 100, [&] { ++moved; });
    EXPECT_EQ(moved, 1) << "the money moves as the fly-up starts";
    EXPECT_TRUE(director->ShouldNotShowCashTweenAnim);
    EXPECT_EQ(hub->cashDisplayTxtTween->text(), "-<b>100</b>");
    // The flag raised by the first call suppresses only the animation. The callback still has to
    // run, or the 40 would be lost.
    director->MoveCashWithUpdateAnim(true, 40, [&] { ++moved; });
    EXPECT_EQ(moved, 2) << "the second change moves money too";
    EXPECT_EQ(hub->cashDisplayTxtTween->text(), "-<b>100</b>") << "only one animation plays";
    Seconds(2.5f);
    EXPECT_FALSE(director->ShouldNotShowCashTweenAnim);
    EXPECT_EQ(hub->cashDisplayTweenGO->transform()->localPosition(), Vector3(0.0f)) << "the label is back at its start";
}

TEST_F(GameManagerFeedbackTest, TheCashFlyUpReadsAsAGainOrAPayment) {
    struct Row {
        bool added;
        int amount;
        const char* text;
        Color pill;
    };
    // A payment after a gain and a gain after a payment: each takes its own colour.
    const Row rows[] = {{true, 250, "+<b>250</b>", UITheme::kGreen},
                        {false, 551, "-<b>551</b>", UITheme::kRed},
                        {true, 40, "+<b>40</b>", UITheme::kGreen}};
    for (const Row& row : rows) {
        director->ShowCashUpdateAnim(row.added, row.amount, nullptr);
        EXPECT_EQ(hub->cashDisplayTxtTween->text(), row.text);
        EXPECT_EQ(hub->cashDisplayTweenPillImg->color(), row.pill) << row.text << ": a payment in green reads as money in";
        // Lets this fly-up end before the next row starts, since two must not overlap on the one
        // label.
        Seconds(2.5f);
    }
}

TEST_F(GameManagerFeedbackTest, TheXpLabelShowsTenWhateverTheAmountAndCallsBackWhenItLands) {
    int landed = 0;
    director->ShowXPUpdateAnim(35, [&] { ++landed; });
    EXPECT_TRUE(hub->xpDisplayTweenGO->activeSelf());
    EXPECT_EQ(hub->xpDisplayTweenTxt->text(), "<color=#EEA10D>XP</color> +10");
    Seconds(2.5f);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(hub->xpDisplayTweenGO->activeSelf());
    EXPECT_FALSE(hub->playerLevelupPanelGO->activeSelf()) << "no level gained: no level-up panel";
}

TEST_F(GameManagerFeedbackTest, TheLevelUpPanelOpensWhenTheXpThatGainedALevelLands) {
    PlayerLevelManager* levels = PlayerLevelManager::Instance();
    ASSERT_NE(levels, nullptr);
    // Sets the level-up directly, without earning XP, so only the panel's timing is tested. No
    // callback is passed, so opening the panel cannot depend on one.
    levels->SetHasPlayerLeveledUp(true);
    director->ShowXPUpdateAnim(10, nullptr);
    Seconds(2.3f);
    EXPECT_FALSE(hub->playerLevelupPanelGO->activeSelf()) << "opened before the label landed";
    // Brings the total to 2.6 s. The label lands between 2.3 s, when the panel is still closed,
    // and 2.6 s.
    Seconds(0.3f);
    EXPECT_TRUE(hub->playerLevelupPanelGO->activeSelf()) << "a gained level never shows its panel";
    EXPECT_FALSE(levels->HasPlayerLeveledUp()) << "the panel takes the level-up once";
    EXPECT_FALSE(hub->navHudCanvasGO->activeSelf());
}

TEST_F(GameManagerFeedbackTest, ConfettiSitsOnItsSpawnPointUntilItsDelayedDestroy) {
    director->SpawnConfettiEffect();
    GameObject* confetti = director->ConfettiClone();
    ASSERT_NE(confetti, nullptr);
    EXPECT_EQ(confetti->transform()->parent(), director->confettiSpawnPoint.Get());
    director->DestroyConfettiEffectDelay(5.0f);
    Seconds(4.9f);
    // The handle itself is tested: it turns false once the object is destroyed, here between 4.9 s
    // and 5.1 s.
    EXPECT_TRUE(director->confettiClone);
    Seconds(0.2f);
    EXPECT_FALSE(director->confettiClone);
    director->DestroyConfettiEffectDelay(5.0f);  // none left: nothing to do
}

}  // namespace
