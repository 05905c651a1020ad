#include <string>

#include "engine/platform/File.h"
#include "support/GameScriptTest.h"

namespace {

/// The town's scripts, on a store past the tutorial, through the on-screen controls only.
class TownScriptTest : public testing_support::GameScriptTest {
protected:
    int Run(const std::string& name) {
        EXPECT_TRUE(engine::File::WriteAllText(dataDir() + "prefs.json", R"({"isTutorialCompleted": {"int": 1}})"));
        return GameScriptTest::Run("town", name, "--scene Town");
    }
};

TEST_F(TownScriptTest, APlayerWalksToTheTruckDrivesToTheFirstAreaGetsOutAndPauses) {
    EXPECT_EQ(Run("walk_drive_to_area1"), 0) << errors;
}

// Two fingers at once, as a phone is held: each gesture goes on while the other acts.
TEST_F(TownScriptTest, TwoFingersWalkWhileLookingAndHoldTheGasWhileSteering) {
    EXPECT_EQ(Run("walk_while_looking"), 0) << errors;
    EXPECT_EQ(Run("gas_while_steering"), 0) << errors;
}

TEST_F(TownScriptTest, ASecondFingerOnAHeldControlNeitherReleasesNorPressesItAgain) {
    EXPECT_EQ(Run("second_finger_on_held_control"), 0) << errors;
}

}  // namespace
