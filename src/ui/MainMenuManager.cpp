/*
 * Prepares the main menu and carries the player's settings between the stored preferences and the
 * controls. The preferences are the source of truth: a switch handler writes the flipped flag and
 * then redraws from the store, while the slider is loaded from the store and written back when it
 * changes. Startup first clears the data of an unfinished tutorial, so the settings shown are the
 * ones left after that. Play hands over to the scene loader.
 */
#include "src/ui/MainMenuManager.h"

#include <cmath>
#include <limits>

#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/PrefManager.h"
#include "src/scenes/SceneLoadManager.h"

using namespace engine;

namespace bidtown {

void MainMenuManager::Start() {
    // Has to run first: it may delete every preference, and a look sensitivity written before it
    // would be lost again.
    CheckTutorialCompleted();
    SetSoundSettingsBtnState();
    SetHapticSettingsBtnState();
    SetLookSensitvity();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMainMenuBg();
}

void MainMenuManager::CheckTutorialCompleted() {
    if (PrefManager::IsTutorialCompleted() != 0) return;
    PlayerPrefs::DeleteAll();
    const std::string path = AuctionDataManager::FilePath();
    // A file that cannot be deleted logs its own error and is never reported as deleted.
    if (!File::Exists(path)) {
        Log::Info("File not found: " + path);
    } else if (File::Delete(path)) {
        Log::Info("File deleted: " + path);
    }
    Log::Info("Deleting Data is tutorial is not completed");
}

void MainMenuManager::ShowSwitchPicture(int switchIndex, int storedFlag) {
    const int picture = PictureIndex(storedFlag);
    Button* button = switchIndex < static_cast<int>(settingsPanelBtns.size()) ? settingsPanelBtns[switchIndex].Get() : nullptr;
    auto* image = button ? dynamic_cast<Image*>(button->targetGraphic.Get()) : nullptr;
    // The picture list is checked against the index needed now: with a single sprite, a flag of 0
    // is still drawn, while a flag of 1 ends in the warning.
    if (!image || picture >= static_cast<int>(onOffBtnSprite.size())) {
        Log::Warning("Settings switch " + std::to_string(switchIndex) + " has no image or pictures to show");
        return;
    }
    image->SetSprite(onOffBtnSprite[picture]);
}

void MainMenuManager::SetSoundSettingsBtnState() {
    ShowSwitchPicture(0, PrefManager::IsSoundMuted());
    if (SoundManager* sound = SoundManager::Instance()) sound->SetMuteState();
}

void MainMenuManager::SetHapticSettingsBtnState() { ShowSwitchPicture(1, PrefManager::IsHapticDisabled()); }

void MainMenuManager::SetSoundSettingsActiveState() {
    const bool muted = PrefManager::IsSoundMuted() != 0;
    settingPanelSoundOnState = muted;
    // The store is written before the refresh, because SetSoundSettingsBtnState reads the flag
    // back from it. Any non-zero flag counts as muted and becomes 0; a 0 becomes 1.
    PrefManager::SetIsSoundMuted(muted ? 0 : 1);
    SetSoundSettingsBtnState();
}

void MainMenuManager::SetHapticSettingsActiveState() {
    // The stored flag means disabled, so this is the state after the toggle: a stored 1 gives true
    // here and 0 is written.
    const bool on = PrefManager::IsHapticDisabled() != 0;
    settingPanelHapticOnState = on;
    PrefManager::SetIsHapticDisabled(on ? 0 : 1);
    SetHapticSettingsBtnState();
}

void MainMenuManager::SetLookSensitvity() {
    const std::string& key = PrefManager::sensitivityValueStr;
    // Only a missing key gets the default, so a value the player chose is kept. After the wipe in
    // CheckTutorialCompleted the key is missing and is written again here.
    if (!PlayerPrefs::HasKey(key)) PrefManager::SetLookSensitivityValue(kDefaultLookSensitivity);
    if (!settingsSlider) {
        Log::Warning("The main menu has no look-sensitivity slider");
        return;
    }
    // A value stored as another type reads as not a number too.
    const float stored = PlayerPrefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    // A notification would run SaveLookSensitivity, which is bound to the slider's changes.
    // Without one, the label has to be refreshed by the call that follows.
    settingsSlider->SetValueWithoutNotify(std::isnan(stored) ? kDefaultLookSensitivity : stored);
    ShowSensitivity();
    const float shown = settingsSlider->value();
    // Not a number is unequal to everything, so such a value goes on to be replaced. If the slider
    // turns a stored 25 into 20, the two differ and 20 is written back; a stored 10 shown as 10
    // ends here.
    if (shown == stored) return;
    const std::string what = std::isnan(stored) ? std::string("is not a number")
                                                : NumberText::Format(stored) + " is not a value of the slider (" +
                                                      NumberText::Format(settingsSlider->minValue()) + " to " +
                                                      NumberText::Format(settingsSlider->maxValue()) + ")";
    Log::Warning("Stored look sensitivity " + what + ": " + NumberText::Format(shown) + " is stored instead");
    PrefManager::SetLookSensitivityValue(shown);
}

void MainMenuManager::SaveLookSensitivity() {
    if (!settingsSlider) return;
    PrefManager::SetLookSensitivityValue(settingsSlider->value());
    ShowSensitivity();
}

void MainMenuManager::ShowSensitivity() {
    // The label is optional: without it the slider still loads and saves its value.
    if (settingsSliderValueTxt && settingsSlider) settingsSliderValueTxt->SetText(NumberText::Format(settingsSlider->value()));
}

// A press without a loader returns before the cover, the click sound and the restart flag are
// touched.
void MainMenuManager::PlayBtn() {
    SceneLoadManager* loader = SceneLoadManager::Instance();
    if (!loader) {
        // Without a loader the cover would hide the menu for good.
        Log::Warning("No scene loader in the menu: the town cannot be started");
        return;
    }
    if (overlayPanel) overlayPanel->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
    loader->SetIsLevelRestarting(false);
    loader->StartRoutine(loader->FadeLoadLevel(false, false, false, 1));
}

}  // namespace bidtown
