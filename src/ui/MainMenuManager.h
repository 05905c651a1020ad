#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Slider;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// Runs the main menu: wipes an unfinished first game, shows the stored sound, haptics and
/// look settings, starts the menu music and takes the player into the town on play.
class MainMenuManager : public engine::Component {
public:
    /// Look sensitivity written on a first launch, and used for a stored value that is not a number.
    static constexpr float kDefaultLookSensitivity = 10.0f;

    /// A cover shown while the town loads.
    engine::Ref<engine::GameObject> overlayPanel;
    /// Sprite names of the switch pictures: 0 shown for a stored flag of 0, 1 for a flag of 1.
    std::vector<std::string> onOffBtnSprite;
    /// 0: the sound switch, 1: the haptics switch. Each shows its picture on its target graphic.
    std::vector<engine::Ref<engine::Button>> settingsPanelBtns;
    /// The sound flag as it was before the last toggle.
    bool settingPanelSoundOnState = true;
    /// The haptics flag as it was before the last toggle.
    bool settingPanelHapticOnState = true;
    /// Look sensitivity; its range is the valid range of the stored value.
    engine::Ref<engine::Slider> settingsSlider;
    /// Shows the slider's value beside it ("10").
    engine::Ref<engine::TextLabel> settingsSliderValueTxt;

    /// The play button: covers the menu, clicks, and loads the town.
    void PlayBtn();
    /// The sound switch: flips the stored mute flag; picture and mute follow at once.
    void SetSoundSettingsActiveState();
    /// The haptics switch: flips the stored haptics flag; the picture follows.
    void SetHapticSettingsActiveState();
    /// Stores the slider's value as the look sensitivity (bound to the slider's changes).
    void SaveLookSensitivity();

    /// Switch 0 shows the picture of the stored mute flag; the sound manager applies the flag.
    void SetSoundSettingsBtnState();
    /// Switch 1 shows the picture of the stored haptics flag.
    void SetHapticSettingsBtnState();
    /// Writes the default on a first launch and puts the stored value on the slider. A stored
    /// value the slider cannot show (out of its range, not a whole step, not a number) is
    /// replaced in the store by the value the slider shows, with a warning.
    void SetLookSensitvity();
    /// While the tutorial is not completed: deletes every stored key and the auction save file.
    void CheckTutorialCompleted();

    /// The picture index a stored flag shows: 1 for any non-zero flag.
    static int PictureIndex(int storedFlag) { return storedFlag != 0 ? 1 : 0; }

    void Start() override;

private:
    void ShowSwitchPicture(int switchIndex, int storedFlag);
    void ShowSensitivity();
};

}  // namespace bidtown
