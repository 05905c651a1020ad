#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundLibrary.h"
#include "src/audio/SoundManager.h"
#include "src/ui/UIManager.h"
#include "support/EngineTest.h"

namespace testing_support {

/// EngineTest (which gives each test an empty data folder and preference store) with the
/// interface hub and the sound manager that the progress managers write to.
class ProgressTest : public EngineTest {
protected:
    static engine::SilentAudioBackend& audio() { return *engine::Audio::silent(); }

    /// An interface hub holding the cash, experience and level labels and the XP bar.
    static bidtown::UIManager* MakeHub() {
        auto* hub = engine::GameObject::Create("UI")->AddComponent<bidtown::UIManager>();
        auto label = [&](const char* name) {
            return engine::GameObject::Create(name, hub->transform())->AddComponent<engine::TextLabel>();
        };
        hub->cashAmountTxt = label("cashAmountTxt");
        hub->auctionSelectionPanelCashAmountTxt = label("auctionSelectionPanelCashAmountTxt");
        hub->xpAmountTxt = label("xpAmountTxt");
        hub->playerLevelNumberTxt = label("playerLevelNumberTxt");
        hub->levelUpPanelLvlNumTxt = label("levelUpPanelLvlNumTxt");
        auto* bar = engine::GameObject::Create("xpBarFiller", hub->transform())->AddComponent<engine::Image>();
        bar->SetType(engine::Image::Type::Filled);
        bar->SetFillAmount(0.5f);
        hub->xpBarFiller = bar;
        return hub;
    }

    /// The game's sound manager with every committed sound.
    static bidtown::SoundManager* MakeSounds() {
        return bidtown::SoundLibrary::AddSoundManager(engine::GameObject::Create("Sounds"));
    }
};

}  // namespace testing_support
