/*
 * Plays the main menu through named scripts and takes exit code 0 as success, printing the
 * collected errors otherwise. Most tests are a single run. Two prepare files beforehand, a
 * player's saved data or a changed content folder, and afterwards look at the files or at the
 * error text.
 */
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "support/GameScriptTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

/// The menu's scripts start with no --scene, where a player's run does.
class MainMenuScriptTest : public testing_support::GameScriptTest {
protected:
    // Hides the base class's Run() and fills in its first argument, so the tests name just the
    // script. extra carries further command-line options, such as --content-dir below.
    int Run(const std::string& name, const std::string& extra = "") { return GameScriptTest::Run("menu", name, extra); }
};

TEST_F(MainMenuScriptTest, AFirstLaunchWipesAndTheSliderShowsTen) { EXPECT_EQ(Run("first_launch"), 0) << errors; }

TEST_F(MainMenuScriptTest, TheSoundSwitchPressedTwiceComesBack) { EXPECT_EQ(Run("sound_switch"), 0) << errors; }

TEST_F(MainMenuScriptTest, PlayLoadsTheTownBehindTheLoadingScreen) { EXPECT_EQ(Run("play"), 0) << errors; }

TEST_F(MainMenuScriptTest, AfterTheTutorialARestartKeepsCashXpAndTheSaveFile) {
    // Each preference is an object whose one member names its type, "int" or "float", and the
    // checks after the run read the same shape.
    const std::string prefs = R"({"isTutorialCompleted": {"int": 1}, "totalCash": {"int": 777},
        "playerCurrentXP": {"int": 40}, "soundMuted": {"int": 1}, "hapticEnabled": {"int": 1},
        "sensitivityValue": {"float": 14}})";
    // The tab and line breaks are deliberate detail: the save is compared as exact text
    // afterwards, whereas the preferences are parsed and compared key by key, so their layout may
    // change.
    const std::string save = "{\n\t\"auctionDataList\": []\n}\n";
    ASSERT_TRUE(File::WriteAllText(dataDir() + "prefs.json", prefs));
    ASSERT_TRUE(File::WriteAllText(dataDir() + "auctionData.json", save));

    ASSERT_EQ(Run("completed_tutorial"), 0) << errors;
    std::string text;
    ASSERT_TRUE(File::ReadAllText(dataDir() + "prefs.json", text));
    const nlohmann::json stored = nlohmann::json::parse(text);
    EXPECT_EQ(stored["totalCash"]["int"], 777);
    EXPECT_EQ(stored["playerCurrentXP"]["int"], 40);
    EXPECT_EQ(stored["isTutorialCompleted"]["int"], 1);
    ASSERT_TRUE(File::ReadAllText(dataDir() + "auctionData.json", text));
    EXPECT_EQ(text, save);
}

TEST_F(MainMenuScriptTest, TheMoreGamesPanelListsTheShippedGamesAndOpensTheirLinks) {
    EXPECT_EQ(Run("more_games"), 0) << errors;
}

TEST_F(MainMenuScriptTest, BadMoreGamesEntriesAreSkippedAndTheRestShown) {
    // The game's own content, but for the list.
    const std::string content = dir + "content/";
    fs::create_directories(content);
    // Links to the real folders, so the list of games is the one piece of content that differs in
    // this run.
    for (const char* folder : {"item_groups", "opponents", "sounds"})
        fs::create_directory_symlink(fs::path(BIDTOWN_SOURCE_DIR) / "content" / folder, content + folder);
    ASSERT_TRUE(File::WriteAllText(content + "more_games.json", R"({"games": [
        {"name": "Good Game", "picture": "GameKart", "link": "https://good.example.org/"},
        {"name": "Local File", "picture": "GameTrain", "link": "file:///home"},
        {"name": "Mystery", "picture": "NoSuchPicture", "link": "https://mystery.example.org/"},
        {"name": "Other Good Game", "picture": "GameBlocks", "link": "https://other.example.org/"}
    ]})"));
    EXPECT_EQ(Run("more_games_bad_entry", "--content-dir " + content), 0) << errors;
    // Entries are counted from 1, so "Local File" is entry 2. The run still has to exit with 0:
    // bad entries are reported in the error text but do not make the game fail.
    EXPECT_NE(errors.find("game entry 2 \"Local File\", field \"link\" is not an http or https link"), std::string::npos)
        << errors;
    EXPECT_NE(errors.find("game entry 3 \"Mystery\", field \"picture\" names a picture the game does not draw"),
              std::string::npos)
        << errors;
}

}  // namespace
