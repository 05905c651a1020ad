/*
 * Drives the pause panel with short text scripts in the loaded town. Run turns a script's outcome
 * into a string that is empty on success, so a failing step prints what it saw. The first test
 * splits its script over several runs, because the clock and the bar's height are read in C++
 * between them; the paused scene carries over from one run to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/script/StateReader.h"
#include "engine/time/Time.h"
#include "src/game/PrefManager.h"
#include "src/world/SceneCheck.h"
#include "support/TownFixture.h"
#include "support/ScriptRun.h"

using namespace bidtown;
using namespace engine;

namespace {

/// Scripts on the real town past the tutorial, as `bidtown --headless --scene Town --script`
/// runs them.
class PauseScriptTest : public testing_support::TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        LoadTownPastTutorial();
    }
    /// Runs `text` to its end; empty when it passed, else what the failing step saw.
    static std::string Run(const std::string& text) { return testing_support::ProblemOf(*testing_support::RunScript(text)); }
};

TEST_F(PauseScriptTest, PauseStopsTheTownsTimeUnderThePanelAndResumeGivesItBack) {
    ASSERT_EQ(Run("wait 1\n"
                  "tap pauseBtn\n"
                  "expect visible pausePanelGO and state paused == true and state timeScale == 0\n"
                  "expect state eventPanelActive == true\n"),
              "");
    const double pausedAt = Time::time();
    const nlohmann::json barAt = StateReader::Value("instructionBar.height");
    // A stopped clock adds nothing, so the two values read before these frames are compared for
    // exact equality afterwards.
    ASSERT_EQ(Run("frames 120\n"
                  "expect visible pausePanelGO\n"),
              "");
    EXPECT_EQ(Time::time(), pausedAt) << "two seconds of frames and no game time";
    EXPECT_EQ(StateReader::Value("instructionBar.height"), barAt) << "the bar holds";
    ASSERT_EQ(Run("tap resumeBtn\n"
                  "expect hidden pausePanelGO and state timeScale == 1 and state eventPanelActive == false\n"
                  "wait 0.5\n"
                  "expect state instructionBar.height < 177\n"),
              "");
    // The script waited 0.5 after resuming; asking for more than 0.4 leaves slack for frame steps.
    EXPECT_GT(Time::time(), pausedAt + 0.4);
}

TEST_F(PauseScriptTest, HomeLeavesForTheMainMenuBehindTheOverlay) {
    // The time scale is checked in the same step as the overlay, so time must run again while the
    // change of scene is still pending.
    EXPECT_EQ(Run("frames 1\n"
                  "tap pauseBtn\n"
                  "tap homeBtn\n"
                  "expect visible overlayGO and hidden pausePanelGO and state timeScale == 1\n"
                  "until scene == MainMenu 30\n"),
              "");
}

}  // namespace
