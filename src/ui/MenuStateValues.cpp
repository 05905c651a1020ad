/*
 * Publishes the menu's settings, switch pictures and loader and sound state under string keys that
 * scripts and dumps can ask for. Register hands StateReader one lambda per key. The lambdas
 * capture nothing and look up their menu, panel, sound manager or loader inside the body, so no
 * pointer is kept across a scene change. A missing object gives JSON null, which keeps "not there"
 * apart from a real value such as 0 or false.
 */
#include "src/ui/MenuStateValues.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Links.h"
#include "engine/script/StateReader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/audio/SoundManager.h"
#include "src/game/PrefManager.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/ui/MainMenuManager.h"
#include "src/ui/MoreGamesHandler.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

namespace {

/// Index of `sprite` in `sprites`, -1 when it is none of them.
int IndexOf(const std::vector<std::string>& sprites, const std::string& sprite) {
    auto it = std::find(sprites.begin(), sprites.end(), sprite);
    return it == sprites.end() ? -1 : static_cast<int>(it - sprites.begin());
}

// Null means that the menu, the button or its image is missing, while -1 means that the image
// shows a sprite outside onOffBtnSprite. The index must not be negative, since just its upper end
// is checked; the callers pass 0 and 1.
json SwitchPicture(int index) {
    auto* menu = engine::FindObjectOfType<MainMenuManager>();
    if (!menu || index >= static_cast<int>(menu->settingsPanelBtns.size())) return json();
    engine::Button* button = menu->settingsPanelBtns[index].Get();
    auto* image = button ? dynamic_cast<engine::Image*>(button->targetGraphic.Get()) : nullptr;
    return image ? json(IndexOf(menu->onOffBtnSprite, image->sprite())) : json();
}

}  // namespace

void MenuStateValues::Register() {
    StateReader::Add("settings.soundMuted", [] { return json(PrefManager::IsSoundMuted()); });
    StateReader::Add("settings.hapticDisabled", [] { return json(PrefManager::IsHapticDisabled()); });
    StateReader::Add("settings.lookSensitivity", [] { return StateReader::Number(PrefManager::LookSensitivityValue()); });
    StateReader::Add("settings.tutorialCompleted", [] { return json(PrefManager::IsTutorialCompleted()); });
    StateReader::Add("menu.soundSwitch", [] { return SwitchPicture(0); });
    StateReader::Add("menu.hapticSwitch", [] { return SwitchPicture(1); });
    StateReader::Add("menu.slider", [] {
        auto* menu = engine::FindObjectOfType<MainMenuManager>();
        return menu && menu->settingsSlider ? StateReader::Number(menu->settingsSlider->value()) : json();
    });
    StateReader::Add("menu.moreGames", [] {
        auto* games = engine::FindObjectOfType<MoreGamesHandler>();
        return games && games->contentHolder ? json(games->contentHolder->childCount()) : json();
    });
    StateReader::Add("sound.muted", [] {
        SoundManager* sound = SoundManager::Instance();
        // The empty test matters because all_of is true for an empty range, so a manager without
        // sources would otherwise read as muted.
        if (!sound || sound->audioSorces.empty()) return json();
        // A null source counts as not muted, so one such entry makes the whole value false.
        return json(std::all_of(sound->audioSorces.begin(), sound->audioSorces.end(),
                                [](const auto& source) { return source && source->mute(); }));
    });
    StateReader::Add("loader.count", [] { return json(engine::FindObjectsOfType<SceneLoadManager>().size()); });
    StateReader::Add("loader.picture", [] {
        SceneLoadManager* loader = SceneLoadManager::Instance();
        if (!loader || !loader->loadingPicture) return json();
        return json(IndexOf(loader->loadingScreenBgs, loader->loadingPicture->sprite()));
    });
    StateReader::Add("links.opened", [] { return json(engine::Links::opened()); });
}

}  // namespace bidtown
