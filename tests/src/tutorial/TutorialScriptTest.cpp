#include <string>

#include "support/GameScriptTest.h"

namespace {

/// The tutorial's scripts, on a fresh store, through the on-screen controls only.
class TutorialScriptTest : public testing_support::GameScriptTest {};

TEST_F(TutorialScriptTest, ANewPlayerChoosesAnAreaWalksDrivesThereAndWinsTheAuctionWithTheHandsHelp) {
    EXPECT_EQ(Run("town", "tutorial_first_steps", "--scene Town"), 0) << errors;
}

}  // namespace
