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
    EXPECT_EQ(store["totalCash"]["int"], 5605);
    EXPECT_EQ(Run("town", "after_tutorial", "--scene Town"), 0) << errors;
}

}  // namespace
