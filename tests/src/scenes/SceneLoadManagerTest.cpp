#include "src/scenes/SceneLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Animator.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerDriver.h"
#include "engine/ui/TextLabel.h"
#include "src/world/MainMenuScene.h"
#include "src/world/SceneLoaderBuilder.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace bidtown;
using testing_support::EngineTest;

namespace {

/// The real menu, and a town stand-in that places its own loader as every scene does.
class SceneLoadManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The order gives the build indexes the tests rely on: the menu is 0 and the town is 1.
        SceneManager::AddToBuildList("MainMenu", &MainMenuScene::Build);
        SceneManager::AddToBuildList("Town", [] {
            GameObject::Create("TownStandIn");
            SceneLoaderBuilder::Build();
        });
    }

    static int ActiveIndex() { return SceneManager::GetActiveScene()->buildIndex(); }
    static int LoaderCount() { return static_cast<int>(FindObjectsOfType<SceneLoadManager>().size()); }

    /// A bare loader for the rules that read only its fields.
    static SceneLoadManager* BareLoader(int current, int total) {
        auto* loader = GameObject::Create("Loader")->AddComponent<SceneLoadManager>();
        loader->currentSceneBuildIndex = current;
        loader->totalScenesCount = total;
        return loader;
    }

    /// Runs frames until the active scene is `index` (at most two seconds).
    static bool RunUntilScene(int index) {
        // The loop stops at the first frame on the wanted scene, so the callers can look at the
        // state right after the switch; the result is false when the frames ran out.
        for (int i = 0; i < 120 && ActiveIndex() != index; ++i) Frames(1);
        return ActiveIndex() == index;
    }
};

TEST_F(SceneLoadManagerTest, TheTargetFollowsTheMenuFlagThenRestartThenTheNextIndexHeldAtTheLast) {
    struct Row {
        const char* name;
        bool menu, restart;
        int index, current, total, expected;
    };
    const Row rows[] = {
        {"menu flag wins over any index", true, false, 5, 1, 2, 0},
        {"menu flag wins over restart", true, true, 1, 1, 2, 0},
        {"restart keeps the current scene", false, true, 0, 1, 2, 1},
        {"play asks for index 1 and gets the town", false, false, 1, 0, 2, 1},
        {"the next index when it exists", false, false, 0, 0, 3, 1},
        {"past the last index loads the last", false, false, 7, 0, 2, 1},
    };
    // With two scenes the last index is 1, so a request for 7 ends at 1. With three, index 0 from
    // scene 0 leads to 1, which is not the last, so that row separates the next scene from the
    // last one.
    for (const Row& row : rows) {
        SceneLoadManager* loader = BareLoader(row.current, row.total);
        EXPECT_EQ(loader->TargetSceneIndex(row.menu, row.restart, row.index), row.expected) << row.name;
    }
}

TEST_F(SceneLoadManagerTest, ThePercentageRoundsHalvesToEven) {
    const std::pair<float, const char*> rows[] = {{0.0f, "0%"},     {0.5f, "50%"},   {0.125f, "12%"}, {0.375f, "38%"},
                                                  {0.625f, "62%"},  {0.15f, "15%"},  {0.9f, "90%"},   {1.0f, "100%"}};
    // 0.125, 0.375 and 0.625 are exact in binary, so they give true halves: 12.5 goes down to 12,
    // 37.5 up to 38 and 62.5 down to 62. Rounding halves up would show 13 and 63.
    for (const auto& [progress, text] : rows) EXPECT_EQ(SceneLoadManager::PercentageText(progress), text) << progress;
}

TEST_F(SceneLoadManagerTest, ThePictureIsTheSecondOnlyLeavingAScenePastTheMenuWithTwoPictures) {
    struct Row {
        int index, current, pictures, expected;
    };
    const Row rows[] = {{1, 0, 2, 0}, {1, 1, 2, 1}, {-1, 1, 2, 0}, {1, 1, 1, 0}, {0, 1, 2, 1}};
    for (const Row& row : rows) {
        SceneLoadManager* loader = BareLoader(row.current, 2);
        loader->loadingScreenBgs.assign(row.pictures, "Picture");
        EXPECT_EQ(loader->LoadingPictureIndex(row.index), row.expected)
            << "index " << row.index << ", from scene " << row.current << ", " << row.pictures << " pictures";
    }
}

TEST_F(SceneLoadManagerTest, PlayLoadsTheTownBehindTheLoadingScreenAndHomeComesBackWithOneLoader) {
    SceneManager::LoadScene(0);
    Frames(2);
    SceneLoadManager* loader = SceneLoadManager::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->totalScenesCount, 2);
    // Kept to compare after each change of scene, so a loader replaced by another of its kind
    // would be noticed.
    const Ref<SceneLoadManager> first(loader);

    ASSERT_TRUE(PointerDriver::Tap(MainMenuScene::kPlayButtonName));
    Frames(3);
    // Without the fade the screen shows from the first frame, with the load's progress.
    EXPECT_TRUE(loader->loadingScreen->gameObject()->activeInHierarchy());
    EXPECT_EQ(loader->loadingPicture->sprite(), SceneLoaderBuilder::kTownPicture);
    EXPECT_GT(loader->loadingFiller->fillAmount(), 0.0f);
    EXPECT_EQ(loader->loadingPercentage->text(), SceneLoadManager::PercentageText(loader->loadingFiller->fillAmount()));

    ASSERT_TRUE(RunUntilScene(1));
    Frames(2);
    EXPECT_FALSE(loader->loadingScreen->gameObject()->activeInHierarchy());
    EXPECT_NE(GameObject::Find("TownStandIn"), nullptr);
    EXPECT_EQ(LoaderCount(), 1) << "the town's own loader must remove itself";
    EXPECT_EQ(SceneLoadManager::Instance(), first.Get());

    // The pause panel's home button, once it exists, asks the same way.
    loader->SetIsLevelRestarting(false);
    // The menu flag outranks the index 1, so this leads to scene 0; with no fade asked for, both
    // trigger counts at the end stay 0.
    loader->StartRoutine(loader->FadeLoadLevel(true, false, false, 1));
    Frames(1);
    EXPECT_EQ(loader->loadingPicture->sprite(), SceneLoaderBuilder::kMenuPicture);
    ASSERT_TRUE(RunUntilScene(0));
    Frames(2);
    EXPECT_EQ(LoaderCount(), 1);
    EXPECT_EQ(SceneLoadManager::Instance(), first.Get());
    // This is the index of the scene that was left, the town, not of the menu now active.
    EXPECT_EQ(loader->currentSceneBuildIndex, 1);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("Start"), 0);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("ExitTransition"), 0);
}

TEST_F(SceneLoadManagerTest, TheFadeGoesToBlackBeforeTheLoadAndBackAfterOnRealTime) {
    SceneManager::LoadScene(0);
    Frames(1);
    SceneLoadManager* loader = SceneLoadManager::Instance();
    ASSERT_NE(loader, nullptr);
    Time::SetTimeScale(0.0f);  // the home button loads from a paused game
    loader->LoadLevel(false, false, true, 0);
    EXPECT_FALSE(loader->IsLevelRestarting());

    // With the time scale at 0 the fade can move only on real time. Half a second in it has
    // started but not finished, so neither the loading screen nor the new scene may appear.
    Seconds(0.5f);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("Start"), 1);
    EXPECT_FALSE(loader->loadingScreen->gameObject()->activeInHierarchy()) << "the screen waits for the fade";
    EXPECT_EQ(ActiveIndex(), 0);

    ASSERT_TRUE(RunUntilScene(1));
    // Black at the moment of the switch hides the change; the fade back starts from here.
    EXPECT_FLOAT_EQ(loader->fadeScreen->alpha(), 1.0f);
    Seconds(1.2f);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("ExitTransition"), 1);
    EXPECT_FLOAT_EQ(loader->fadeScreen->alpha(), 0.0f);
    EXPECT_FALSE(loader->fadeScreen->blocksRaycasts());
    // The time scale is global, so it goes back to 1 for whatever runs next.
    Time::SetTimeScale(1.0f);
}

TEST_F(SceneLoadManagerTest, ABackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene(0);
    Frames(1);
    SceneLoadManager* loader = SceneLoadManager::Instance();
    ASSERT_NE(loader, nullptr);
    // The menu flag aims the background load at the town.
    loader->LoadLevelInBackground(true, false, 0);
    Seconds(1.0f);
    EXPECT_EQ(loader->sceneIndex, 1);
    EXPECT_TRUE(loader->isBackgroundSceneLoading());
    EXPECT_EQ(ActiveIndex(), 0) << "nothing allowed the switch";
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("Start"), 0);

    loader->activateScene = true;
    Seconds(0.5f);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("Start"), 1);
    EXPECT_EQ(ActiveIndex(), 0) << "the switch waits for the fade to black";
    ASSERT_TRUE(RunUntilScene(1));
    EXPECT_FLOAT_EQ(loader->fadeScreen->alpha(), 1.0f);
    // While the screen is black it also takes the taps, so nothing behind it in the new scene can
    // be pressed before it shows.
    EXPECT_TRUE(loader->fadeScreen->blocksRaycasts());
    Seconds(2.5f);
    EXPECT_EQ(loader->fadeSceneAnimator->TriggerCount("ExitTransition"), 1);
    EXPECT_FALSE(loader->isBackgroundSceneLoading());
    EXPECT_EQ(LoaderCount(), 1);
}

}  // namespace
