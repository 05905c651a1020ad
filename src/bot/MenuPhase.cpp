/*
 * Taps play once, then reports Going on each look until the town is up with no loading screen.
 */
#include "src/bot/MenuPhase.h"

#include "src/bot/BotView.h"

namespace bidtown {

PhaseStatus MenuPhase::Act(BotContext&, BotSteps& steps) {
    const std::string scene = BotView::SceneName();
    const bool loading = BotView::Shown("LoadingScreen");
    seen_ = "scene " + (scene.empty() ? std::string("none") : scene) + (loading ? ", the loading screen up" : "") +
            (pressed_ ? ", play pressed" : "");
    // The scene name alone does not end the phase, since the loading screen can still be showing.
    if (scene == "Town" && !loading) return PhaseStatus::Done;
    if (!pressed_ && BotView::Pressable("PlayButton")) {
        steps.Add("tap PlayButton");
        pressed_ = true;
    }
    return PhaseStatus::Going;
}

}  // namespace bidtown
