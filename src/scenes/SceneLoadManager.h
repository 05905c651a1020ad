#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"

namespace engine {
class Animator;
class AsyncOperation;
class Image;
class PanelGroup;
class RectTransform;
class TextLabel;
}  // namespace engine

namespace bidtown {

/// Moves the game between its scenes behind a loading screen with a bar and a percentage,
/// optionally wrapped in a fade. The first one made lives on across every scene load; one
/// placed in a later scene removes itself, so exactly one exists.
class SceneLoadManager : public engine::Singleton<SceneLoadManager> {
public:
    /// Length of each fade wait, seconds of real time; 1 by default.
    float transitionTime = 1.0f;
    /// Plays the fade on the triggers "Start" (to black) and "ExitTransition" (back in).
    engine::Ref<engine::Animator> fadeSceneAnimator;
    /// The full-screen fade layer.
    engine::Ref<engine::PanelGroup> fadeScreen;
    /// The full-screen loading screen, shown while a load runs.
    engine::Ref<engine::Image> loadingScreen;
    /// The picture on the loading screen that SetLoadingScreen chooses. A picture of its own
    /// so the screen can have a backdrop of any shape around the square scene pictures.
    engine::Ref<engine::Image> loadingPicture;
    /// The progress bar, filled 0 to 1.
    engine::Ref<engine::Image> loadingFiller;
    /// The progress text ("42%").
    engine::Ref<engine::TextLabel> loadingPercentage;
    /// The bar's frame; nothing moves it.
    engine::Ref<engine::RectTransform> loadingBarContainer;
    /// Sprite names of the loading pictures: 0 on the way into the town, 1 on the way home.
    std::vector<std::string> loadingScreenBgs;
    /// Build index of the active scene when the last load began.
    int currentSceneBuildIndex = 0;
    /// Build index being loaded.
    int sceneIndex = 0;
    /// Number of scenes in the build, read before the first frame.
    int totalScenesCount = 0;
    /// Permission for a background load to switch scenes; nothing in the game grants it yet.
    bool activateScene = false;

    /// Whether the current load restarts the same scene.
    bool IsLevelRestarting() const { return isLevelRestarting_; }
    void SetIsLevelRestarting(bool restarting) { isLevelRestarting_ = restarting; }
    /// A background load without activation is under way.
    bool isBackgroundSceneLoading() const { return isBackgroundSceneLoading_; }
    void SetIsBackgroundSceneLoading(bool loading) { isBackgroundSceneLoading_ = loading; }

    /// Records the restart flag, then starts FadeLoadLevel on this loader.
    void LoadLevel(bool loadMainMenu, bool shouldRestartLevel, bool shouldShowFadeScreen, int sceneIndexToLoad);
    /// The load routine; start it on this loader (StartRoutine), so it survives the scene change.
    engine::Routine FadeLoadLevel(bool loadMainMenu, bool shouldRestartLevel, bool shouldShowFadeScreen,
                                  int levelSceneIndexToLoad);
    /// Puts the loading picture for a load of `levelSceneIndexToLoad` on the loading screen.
    void SetLoadingScreen(int levelSceneIndexToLoad);
    /// Fades to black (for scene controls).
    void SetBlackTransitionScreen();
    /// Starts a load that waits before switching until `activateScene` is set.
    void LoadLevelInBackground(bool loadMainMenu, bool shouldRestartLevel, int levelSceneIndexToLoad);
    /// The background load's routine.
    engine::Routine LoadSceneInBackground(bool loadMainMenu, bool shouldRestartLevel, int levelSceneIndexToLoad);

    /// The scene a load goes to: 0 for the menu, the current scene for a restart, else the
    /// scene after `index`, held at the last one.
    int TargetSceneIndex(bool loadMainMenu, bool shouldRestartLevel, int index) const;
    /// Which of `loadingScreenBgs` a load of `index` shows.
    int LoadingPictureIndex(int index) const;
    /// Progress 0..1 as the percentage text: whole percent, halves to even ("12%" for 0.125).
    static std::string PercentageText(float progress);

    void Awake() override;
    void Start() override;

private:
    /// Shows the load's progress on the bar and the text.
    void ShowProgress(float progress);
    void SetLoadingScreenActive(bool active);

    bool isLevelRestarting_ = false;
    bool isBackgroundSceneLoading_ = false;
};

}  // namespace bidtown
