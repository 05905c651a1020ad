/*
 * Chooses one gesture per call from what shows, the stick before the look hint, and lookHintSeen_
 * remembers across calls that the hint has appeared.
 */
#include "src/bot/TutorialWalkLookPhase.h"

#include "src/bot/BotView.h"

namespace bidtown {

void TutorialWalkLookPhase::Begin(BotContext&) {
    lookHintSeen_ = false;
    seen_ = "neither the tutorial's stick nor the look hint";
}

PhaseStatus TutorialWalkLookPhase::Act(BotContext&, BotSteps& steps) {
    if (BotView::Shown("TutorialJoystickGO")) {
        seen_ = "the tutorial's stick";
        steps.Stick({0.0f, 1.0f}, kPush);
        return PhaseStatus::Going;
    }
    if (BotView::Shown("moveCamTutorialGO")) {
        seen_ = "the look hint";
        lookHintSeen_ = true;
        steps.Look(kDrag);
        steps.Look(-kDrag);
        return PhaseStatus::Going;
    }
    // With neither showing, the flag tells the gap before the hint from the end after it.
    return lookHintSeen_ ? PhaseStatus::Done : PhaseStatus::Going;
}

}  // namespace bidtown
