/*
 * Drives the registered main menu by tapping and dragging named objects, then checks music, opened
 * pages, stored settings and scene changes. The fixture loads the menu before each test, and the
 * last test goes on to the town, back to the menu and to the town again. That round trip relies on
 * one loader surviving the scene changes while the menu around it is built anew.
 */
#include "src/world/MainMenuScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Links.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "src/audio/SoundManager.h"
#include "src/game/PrefManager.h"
#include "src/scenes/SceneLoadManager.h"
#include "src/ui/MainMenuManager.h"
#include "src/ui/MoreGamesHandler.h"
#include "src/ui/ReviewManagerHandle.h"
#include "src/world/BuildList.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

namespace {

/// The real menu from the build list, driven by taps.
class MainMenuSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list has to be registered before the load, because index 0 is looked up in it. The
        // frame afterwards lets the new scene begin to run.
        BuildList::Register();
        SceneManager::LoadScene(0);
        Frames(1);
    }

    static int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }
    static bool RunUntilScene(int index) {
        // The limit of 120 frames turns a load that never finishes into a failed check instead of
        // an endless loop. If the wanted scene is already active, no frame is run.
        for (int i = 0; i < 120 && ActiveIndex() != index; ++i) Frames(1);
        return ActiveIndex() == index;
    }
    static int MoreGamesEntries() { return FindObjectOfType<MoreGamesHandler>()->contentHolder->childCount(); }
};

TEST_F(MainMenuSceneTest, TheMenuStartsItsMusicAndItsGamesOpenTheirPages) {
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->audioSorces[SoundManager::MainMenuBgSlot]->isPlaying());
    EXPECT_NE(ReviewManagerHandle::Instance(), nullptr);

    EXPECT_EQ(MoreGamesEntries(), 6);
    ASSERT_TRUE(PointerDriver::Tap("MoreGamesButton"));
    ASSERT_TRUE(PointerDriver::Tap("OpenTTD"));
    ASSERT_TRUE(PointerDriver::Tap("SuperTuxKart"));
    // The whole list is compared, so an extra page, a repeated one or a wrong order fails as well.
    EXPECT_EQ(Links::opened(), (std::vector<std::string>{"https://www.openttd.org/", "https://supertuxkart.net/"}));
    ASSERT_TRUE(PointerDriver::Tap("MoreGamesCloseButton"));
    EXPECT_FALSE(PointerDriver::Tap("SuperTuxKart")) << "the panel is closed";
}

TEST_F(MainMenuSceneTest, DraggingTheSliderStoresTheSensitivityAndShowsIt) {
    ASSERT_TRUE(PointerDriver::Tap("SettingsButton"));
    // Far past the right end: the slider holds at its top, 20.
    ASSERT_TRUE(PointerDriver::Drag("SensitivitySlider/HandleArea/Handle", {2000.0f, 0.0f}));
    auto* menu = FindObjectOfType<MainMenuManager>();
    EXPECT_FLOAT_EQ(menu->settingsSlider->value(), 20.0f);
    // The stored value is checked apart from the slider's own, since a handle that moves without
    // saving would still show 20.
    EXPECT_FLOAT_EQ(PrefManager::LookSensitivityValue(), 20.0f);
    EXPECT_EQ(menu->settingsSliderValueTxt->text(), "20");
}

TEST_F(MainMenuSceneTest, PlayThenHomeComesBackToAWholeMenuWithOneLoader) {
    // Taken before the first scene change, so the loader found after the return can be compared
    // with the one the test began with.
    const Ref<SceneLoadManager> loader(SceneLoadManager::Instance());
    ASSERT_TRUE(PointerDriver::Tap(MainMenuScene::kPlayButtonName));
    EXPECT_TRUE(GameObject::Find("overlayPanel")->activeSelf());
    ASSERT_TRUE(RunUntilScene(1));

    // The pause panel's home button is not in the town yet; it asks the loader this way.
    loader->SetIsLevelRestarting(false);
    loader->StartRoutine(loader->FadeLoadLevel(true, false, false, 1));
    Frames(1);
    EXPECT_EQ(loader->loadingPicture->sprite(), loader->loadingScreenBgs[1]) << "the way-home picture";
    ASSERT_TRUE(RunUntilScene(0));
    Frames(2);
    // The returning menu is built again from the list, yet no second loader may remain beside the
    // kept one.
    EXPECT_EQ(FindObjectsOfType<SceneLoadManager>().size(), 1u);
    EXPECT_EQ(SceneLoadManager::Instance(), loader.Get());
    // Entries added again to an old list would give twelve instead of six.
    EXPECT_EQ(MoreGamesEntries(), 6) << "a new menu lists its games once";
    EXPECT_FALSE(GameObject::Find("overlayPanel")) << "the new menu is not covered";
    ASSERT_TRUE(PointerDriver::Tap(MainMenuScene::kPlayButtonName)) << "and it plays again";
    EXPECT_TRUE(RunUntilScene(1));
}

}  // namespace
