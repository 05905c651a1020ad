/*
 * Adds the tutorial's conditions to the engine's stick through two overridden hooks, one that
 * filters drags and one that watches the output for the first push.
 */
#include "src/tutorial/WalkingJoystick.h"

#include <cmath>

#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

bool WalkingJoystick::AcceptsDrag(const engine::PointerEventData&) {
    const GameManager* director = GameManager::Instance();
    // Without a GameManager drags are accepted.
    return !(director && director->vehicleInteractBtnInTutorial);
}

void WalkingJoystick::OnOutput(const engine::Vector2& pushed) {
    if (PrefManager::IsTutorialCompleted() != 0) return;
    // One axis is enough: (0.2, 0.05) counts, while (0.17, 0.17) does not, although its length is
    // about 0.24.
    if (std::abs(pushed.x) < kFirstPushSize && std::abs(pushed.y) < kFirstPushSize) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->hasPlayerMoved) return;
    tutorial->hasPlayerMoved = true;
    Invoke(&WalkingJoystick::RaiseTutorialNextStep, kNextStepDelay);
}

void WalkingJoystick::RaiseTutorialNextStep() { TutorialManager::onTutorialNextStep.Raise(0, true); }

}  // namespace bidtown
