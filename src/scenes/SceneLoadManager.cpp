/*
 * Runs scene changes as routines on one persistent object, so a routine can go on after the scene
 * that started it is gone. A foreground load passes from LoadLevel to FadeLoadLevel, which picks
 * picture and target, polls the load once a frame and, if asked, fades out before and in after. A
 * background load holds the switch until `activateScene` is set, then fades around it. Both record
 * the active scene's build index first, because the choice of target and picture reads it.
 */
#include "src/scenes/SceneLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/NumberText.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"

using namespace engine;

namespace bidtown {

void SceneLoadManager::Awake() {
    if (Instance() != this) {
        // A loader already lives on from an earlier scene.
        Destroy(gameObject());
        // Leaving here keeps the duplicate from also being marked to survive scene loads.
        return;
    }
    SceneManager::DontDestroyOnLoad(gameObject());
}

void SceneLoadManager::Start() { totalScenesCount = SceneManager::sceneCountInBuildSettings(); }

void SceneLoadManager::LoadLevel(bool loadMainMenu, bool shouldRestartLevel, bool shouldShowFadeScreen,
                                 int sceneIndexToLoad) {
    SetIsLevelRestarting(shouldRestartLevel);
    StartRoutine(FadeLoadLevel(loadMainMenu, shouldRestartLevel, shouldShowFadeScreen, sceneIndexToLoad));
}

// The menu wins over a restart, and both ignore `index`. With 3 scenes, index 0 gives 1 and index
// 1 gives 2; index 2 would give 3, past the end, so it stays at 2. An index of -1 gives 0.
int SceneLoadManager::TargetSceneIndex(bool loadMainMenu, bool shouldRestartLevel, int index) const {
    if (loadMainMenu) return 0;
    if (shouldRestartLevel) return currentSceneBuildIndex;
    return index + 1 < totalScenesCount ? index + 1 : totalScenesCount - 1;
}

// Picture 1 needs three things: an index other than -1, a start outside scene 0, and a second
// picture in the list. Leaving scene 1 with index 0 and two pictures gives 1; leaving scene 0
// gives 0.
int SceneLoadManager::LoadingPictureIndex(int index) const {
    return index != -1 && currentSceneBuildIndex != 0 && loadingScreenBgs.size() > 1 ? 1 : 0;
}

std::string SceneLoadManager::PercentageText(float progress) {
    return NumberText::Format(static_cast<float>(NumberText::RoundToInt(progress * 100.0f))) + "%";
}

void SceneLoadManager::SetLoadingScreen(int levelSceneIndexToLoad) {
    if (!loadingPicture || loadingScreenBgs.empty()) return;
    loadingPicture->SetSprite(loadingScreenBgs[LoadingPictureIndex(levelSceneIndexToLoad)]);
}

void SceneLoadManager::SetBlackTransitionScreen() {
    if (fadeSceneAnimator) fadeSceneAnimator->SetTrigger("Start");
}

void SceneLoadManager::ShowProgress(float progress) {
    if (loadingFiller) loadingFiller->SetFillAmount(progress);
    if (loadingPercentage) loadingPercentage->SetText(PercentageText(progress));
}

void SceneLoadManager::SetLoadingScreenActive(bool active) {
    if (loadingScreen) loadingScreen->gameObject()->SetActive(active);
}

Routine SceneLoadManager::FadeLoadLevel(bool loadMainMenu, bool shouldRestartLevel, bool shouldShowFadeScreen,
                                        int levelSceneIndexToLoad) {
    currentSceneBuildIndex = SceneManager::GetActiveScene()->buildIndex();
    SetLoadingScreen(levelSceneIndexToLoad);
    sceneIndex = TargetSceneIndex(loadMainMenu, shouldRestartLevel, levelSceneIndexToLoad);
    if (shouldShowFadeScreen) {
        if (fadeSceneAnimator) fadeSceneAnimator->SetTrigger("Start");
        // The load begins only after this wait, so the fade has its time before the loading screen
        // appears.
        co_await WaitRealSeconds(transitionTime);
    }
    SetLoadingScreenActive(true);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneIndex);
    // A null load skips the loop, and the loading screen is hidden again.
    while (load && !load->isDone()) {
        ShowProgress(load->progress());
        co_await NextFrame();
    }
    SetLoadingScreenActive(false);
    if (shouldShowFadeScreen) {
        if (fadeSceneAnimator) fadeSceneAnimator->SetTrigger("ExitTransition");
        co_await WaitRealSeconds(transitionTime);
    }
}

void SceneLoadManager::LoadLevelInBackground(bool loadMainMenu, bool shouldRestartLevel, int levelSceneIndexToLoad) {
    StartRoutine(LoadSceneInBackground(loadMainMenu, shouldRestartLevel, levelSceneIndexToLoad));
}

Routine SceneLoadManager::LoadSceneInBackground(bool loadMainMenu, bool shouldRestartLevel, int levelSceneIndexToLoad) {
    currentSceneBuildIndex = SceneManager::GetActiveScene()->buildIndex();
    // Unlike FadeLoadLevel, the menu flag here aims at the town: a background load prepares
    // the game while the menu is still shown.
    sceneIndex = loadMainMenu ? 1 : TargetSceneIndex(false, shouldRestartLevel, levelSceneIndexToLoad);
    std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneIndex);
    if (!load) co_return;
    // Set before the first wait, so the scene is held back until the fade below has run.
    load->allowSceneActivation = false;
    SetIsBackgroundSceneLoading(true);
    // Drops a permission left from before, so this load waits for a fresh one.
    activateScene = false;
    bool activating = false;
    while (!load->isDone()) {
        // `activating` lets this branch run once; after its `continue` the loop only waits, a
        // frame at a time, for the load to finish.
        if (!activating && load->progress() >= 0.9f && activateScene) {
            activating = true;
            if (fadeSceneAnimator) fadeSceneAnimator->SetTrigger("Start");
            co_await WaitRealSeconds(transitionTime);
            load->allowSceneActivation = true;
            if (fadeScreen) {
                fadeScreen->SetAlpha(1.0f);
                fadeScreen->SetBlocksRaycasts(true);
            }
            co_await WaitRealSeconds(transitionTime);
            if (fadeSceneAnimator) fadeSceneAnimator->SetTrigger("ExitTransition");
            continue;
        }
        co_await NextFrame();
    }
    SetIsBackgroundSceneLoading(false);
}

}  // namespace bidtown
