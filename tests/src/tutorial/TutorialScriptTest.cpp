#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"

#include "support/GameScriptTest.h"

namespace {

/// The tutorial's scripts, on a fresh store, through the on-screen controls only.
class TutorialScriptTest : public testing_support::GameScriptTest {};

TEST_F(TutorialScriptTest, ANewPlayerChoosesAnAreaWalksDrivesThereAndWinsTheAuctionWithTheHandsHelp) {
    EXPECT_EQ(Run("town", "tutorial_first_steps", "--scene Town"), 0) << errors;
}

TEST_F(TutorialScriptTest, ANewPlayerPlaysTheWholeTutorialThroughTheControlsAndARestartStartsWithoutIt) {
    ASSERT_EQ(RunPieces("town", {"tutorial_first_steps", "tutorial_cycle"}, "--scene Town"), 0) << errors;
    std::string text;
    ASSERT_TRUE(engine::File::ReadAllText(dataDir() + "prefs.json", text));
    const nlohmann::json store = nlohmann::json::parse(text);
    EXPECT_EQ(store["isTutorialCompleted"]["int"], 1);
    // The script checked the cash against the price paid; the store holds what it came to.
    const int cash = LastLoggedCash();
    EXPECT_EQ(store["totalCash"]["int"], cash);
    EXPECT_EQ(RunPieces("town", {"after_tutorial"}, "--scene Town", "expect state cash == " + std::to_string(cash) + "\n"), 0)
        << errors;
}

}  // namespace
