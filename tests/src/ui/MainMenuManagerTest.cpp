/*
 * Starts the main menu manager against stored preferences and a save file on disk, then checks its
 * switches, slider, log and what is left in storage. Stored values go in before the menu's first
 * frame, because that is when the manager reads them. The tutorial flag picks the path: while it
 * is unset the start wipes preferences and save file before filling the widgets, so tests about
 * kept values set it to 1 first. The remaining tests press the haptics switch and the play button
 * on a menu that has already started.
 */
#include "src/ui/MainMenuManager.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/PrefManager.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

namespace {

/// A menu manager wired as the scene wires it: two switches whose tinted graphic is the
/// picture, the shared pictures, the slider (1 to 20 in whole steps) and its value label.
class MainMenuManagerTest : public EngineTest {
protected:
    // The references are filled in after AddComponent() has returned, so the manager is fully
    // wired only when the caller runs the next frame. The order of the loop matters: index 0 of
    // settingsPanelBtns is the sound switch and index 1 the haptics switch, and Picture() is
    // called with those numbers.
    MainMenuManager* MakeMenu() {
        auto* menu = GameObject::Create("Menu")->AddComponent<MainMenuManager>();
        for (const char* name : {"SoundSwitch", "HapticSwitch"}) {
            GameObject* go = GameObject::Create(name, menu->transform());
            auto* button = go->AddComponent<Button>();
            button->targetGraphic = Ref<Graphic>(go->AddComponent<Image>());
            menu->settingsPanelBtns.push_back(button);
        }
        // The flag's value picks the picture: 0 gives "Off" and a set flag gives "On". As the
        // stored sound flag means muted, a muted game shows "On" on the sound switch.
        menu->onOffBtnSprite = {"Off", "On"};
        auto* slider = GameObject::Create("Slider", menu->transform())->AddComponent<Slider>();
        slider->SetRange(1.0f, 20.0f);
        slider->SetWholeNumbers(true);
        menu->settingsSlider = slider;
        menu->settingsSliderValueTxt = GameObject::Create("Value", menu->transform())->AddComponent<TextLabel>();
        return menu;
    }

    // The cast is unchecked and holds because MakeMenu() gives both switches an Image as their
    // target graphic. With another kind of graphic there, this would be undefined behaviour.
    static std::string Picture(MainMenuManager* menu, int index) {
        return static_cast<Image*>(menu->settingsPanelBtns[index]->targetGraphic.Get())->sprite();
    }

    /// The lines of the wipe, in order, without the other lines of the start.
    std::vector<std::string> WipeLines() const {
        std::vector<std::string> lines;
        // The prefix "File " catches both "File deleted: " and "File not found: ". The tests
        // compare the resulting list whole, so an extra, missing or reordered wipe line fails
        // them.
        for (const LogLine& line : log.Lines())
            if (line.message.starts_with("File ") || line.message.starts_with("Deleting Data") || line.message.starts_with("Can't delete"))
                lines.push_back(line.message);
        return lines;
    }
};

TEST_F(MainMenuManagerTest, EachSwitchShowsThePictureOfItsOwnStoredFlag) {
    struct Row {
        const char* name;
        int soundMuted, hapticDisabled;
        const char* soundPicture;
        const char* hapticPicture;
    };
    const Row rows[] = {
        {"fresh settings", 0, 0, "Off", "Off"},
        {"muted only", 1, 0, "On", "Off"},
        {"haptics only: a stored 1 shows picture 1 on either switch", 0, 1, "Off", "On"},
        {"both", 1, 1, "On", "On"},
        {"any non-zero flag counts as set", 7, -2, "On", "On"},
    };
    for (const Row& row : rows) {
        // Set again for each row, since a start with the flag unset would erase the two flags
        // stored below and each row would show "Off" twice.
        PrefManager::SetIsTutorialCompleted(1);  // no wipe
        PrefManager::SetIsSoundMuted(row.soundMuted);
        PrefManager::SetIsHapticDisabled(row.hapticDisabled);
        MainMenuManager* menu = MakeMenu();
        Frames(1);
        EXPECT_EQ(Picture(menu, 0), row.soundPicture) << row.name;
        EXPECT_EQ(Picture(menu, 1), row.hapticPicture) << row.name;
        // The menu is removed so that the next row's start is not mixed with an earlier one.
        Destroy(menu->gameObject());
    }
}

// The tutorial flag is left unset, which is what sets off the wipe. The log must name the file
// first and the data second, and the stored values must be gone by the time the widgets are
// filled.
TEST_F(MainMenuManagerTest, TheWipeOfAnUnfinishedFirstGameRemovesEveryKeyAndTheSaveFileAndSaysSo) {
    const std::string path = AuctionDataManager::FilePath();
    ASSERT_TRUE(File::WriteAllText(path, "{}"));
    PrefManager::SetIsSoundMuted(1);  // would show picture 1 had the wipe not run first
    PrefManager::SetTotalCash(900);
    PlayerPrefs::SetString("someoneElsesKey", "x");
    MainMenuManager* menu = MakeMenu();
    Frames(1);
    EXPECT_EQ(WipeLines(), (std::vector<std::string>{"File deleted: " + path, "Deleting Data is tutorial is not completed"}));
    EXPECT_FALSE(File::Exists(path));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefManager::totalCashStr));
    EXPECT_FALSE(PlayerPrefs::HasKey("someoneElsesKey")) << "every key goes, not only the game's";
    EXPECT_EQ(Picture(menu, 0), "Off");
    EXPECT_FLOAT_EQ(PrefManager::LookSensitivityValue(), 10.0f) << "the first-launch default follows the wipe";

    // The next start finds no file.
    Destroy(menu->gameObject());
    // Without this the first start's lines would still be in the list compared below. The wipe
    // leaves the tutorial flag unset, so the second start wipes again and differs only in finding
    // no file.
    log.Clear();
    MakeMenu();
    Frames(1);
    EXPECT_EQ(WipeLines(), (std::vector<std::string>{"File not found: " + path, "Deleting Data is tutorial is not completed"}));
}

TEST_F(MainMenuManagerTest, ASaveFileThatCannotBeDeletedIsNeverReportedAsDeleted) {
    const std::string path = AuctionDataManager::FilePath();
    // Puts a directory with something in it where the save file belongs. A plain delete of a
    // non-empty directory fails, which gives a dependable failure without touching permissions.
    std::filesystem::create_directories(path + "/inside");
    MakeMenu();
    Frames(1);
    const std::vector<std::string> lines = WipeLines();
    ASSERT_EQ(lines.size(), 2u);
    // Only the start of the message is compared, so whatever follows the path is left open. The
    // second line shows that the preferences are still wiped when the file cannot be removed.
    EXPECT_TRUE(lines[0].starts_with("Can't delete '" + path + "'")) << lines[0];
    EXPECT_EQ(lines[1], "Deleting Data is tutorial is not completed");
}

TEST_F(MainMenuManagerTest, AfterTheTutorialAStartKeepsProgressAndTheSaveFile) {
    const std::string path = AuctionDataManager::FilePath();
    ASSERT_TRUE(File::WriteAllText(path, "{\"auctionDataList\": []}"));
    PrefManager::SetIsTutorialCompleted(1);
    PrefManager::SetTotalCash(4321);
    PrefManager::SetPlayerCurrentXP(70);
    MakeMenu();
    Frames(1);
    EXPECT_TRUE(WipeLines().empty());
    EXPECT_EQ(PrefManager::TotalCash(), 4321);
    EXPECT_EQ(PrefManager::PlayerCurrentXP(), 70);
    std::string text;
    // Read back and compared as text, so a start that rewrote the same data with other spacing
    // would fail as well.
    ASSERT_TRUE(File::ReadAllText(path, text));
    EXPECT_EQ(text, "{\"auctionDataList\": []}");
}

TEST_F(MainMenuManagerTest, TheSliderShowsTheNearestValidSensitivityAndTheStoreKeepsIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        bool stored;
        float value;
        float shown;
        bool warns;
    };
    // A finite stored value moves to the nearest whole step from 1 to 20: 35 becomes 20, -3
    // becomes 1 and 12.4 becomes 12. Infinity ends at 20, while NaN has no nearest step and falls
    // back to the default 10. Corrections warn; an absent key does not, since taking the default
    // corrects nothing.
    const Row rows[] = {
        {"absent: the first-launch default", false, 0.0f, 10.0f, false},
        {"in range", true, 15.0f, 15.0f, false},
        {"above the range", true, 35.0f, 20.0f, true},
        {"below the range", true, -3.0f, 1.0f, true},
        {"zero would freeze the view", true, 0.0f, 1.0f, true},
        {"between steps", true, 12.4f, 12.0f, true},
        {"not a number", true, nan, 10.0f, true},
        {"infinite", true, inf, 20.0f, true},
    };
    for (const Row& row : rows) {
        // This clears the tutorial flag too, so the flag has to be set again right after it, or
        // the start would wipe the value under test.
        PlayerPrefs::DeleteAll();
        PrefManager::SetIsTutorialCompleted(1);
        // The first row leaves the key absent, which is not the same as storing 0: absent shows
        // 10, a stored 0 shows 1.
        if (row.stored) PrefManager::SetLookSensitivityValue(row.value);
        // Cleared after storing and before the start, so the count of warnings below belongs to
        // this row alone.
        log.Clear();
        MainMenuManager* menu = MakeMenu();
        Frames(1);
        EXPECT_FLOAT_EQ(menu->settingsSlider->value(), row.shown) << row.name;
        EXPECT_FLOAT_EQ(PrefManager::LookSensitivityValue(), row.shown) << row.name;
        // The label shows a whole number, "12" and not "12.000000". The cast loses nothing because
        // the expected values in the table are whole and finite.
        EXPECT_EQ(menu->settingsSliderValueTxt->text(), std::to_string(static_cast<int>(row.shown))) << row.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), row.warns ? 1 : 0) << row.name;
        Destroy(menu->gameObject());
    }

    // A value stored as text is no number either.
    PlayerPrefs::DeleteAll();
    PrefManager::SetIsTutorialCompleted(1);
    PlayerPrefs::SetString(PrefManager::sensitivityValueStr, "fast");
    MainMenuManager* menu = MakeMenu();
    Frames(1);
    EXPECT_FLOAT_EQ(menu->settingsSlider->value(), 10.0f);
    EXPECT_FLOAT_EQ(PrefManager::LookSensitivityValue(), 10.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Stored look sensitivity is not a number: 10 is stored instead", true));
}

TEST_F(MainMenuManagerTest, TheHapticsSwitchPressedTwiceReturnsTheFlagAndPicture) {
    PrefManager::SetIsTutorialCompleted(1);
    MainMenuManager* menu = MakeMenu();
    Frames(1);
    // Flag and picture change together on a press: 0 to 1 shows "On", 1 to 0 shows "Off".
    // settingPanelHapticOnState lags one press behind, so read PrefManager for the current
    // setting.
    menu->SetHapticSettingsActiveState();
    EXPECT_EQ(PrefManager::IsHapticDisabled(), 1);
    EXPECT_EQ(Picture(menu, 1), "On");
    EXPECT_FALSE(menu->settingPanelHapticOnState) << "it holds the flag from before the press";
    menu->SetHapticSettingsActiveState();
    EXPECT_EQ(PrefManager::IsHapticDisabled(), 0);
    EXPECT_EQ(Picture(menu, 1), "Off");
    EXPECT_TRUE(menu->settingPanelHapticOnState);
    EXPECT_EQ(Picture(menu, 0), "Off") << "the sound switch is untouched";
}

TEST_F(MainMenuManagerTest, PlayWithoutALoaderLeavesTheMenuUncovered) {
    MainMenuManager* menu = MakeMenu();
    menu->overlayPanel = GameObject::Create("Overlay");
    // Hidden beforehand, so the check after PlayBtn() tells whether the press switched it on. With
    // no loader there is no scene change to follow, and an overlay left on would cover the menu.
    menu->overlayPanel->SetActive(false);
    Frames(1);
    menu->PlayBtn();
    EXPECT_FALSE(menu->overlayPanel->activeSelf());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No scene loader in the menu"));
}

}  // namespace
