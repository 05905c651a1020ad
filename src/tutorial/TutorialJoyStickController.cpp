/*
 * Turns a press or drag above the stick's centre into one fixed forward output, and lets the first
 * such push move the tutorial on. A press is handled as a drag, so a touch already walks. Setting
 * the manager's hasPlayerMoved before the delayed raise keeps later drags from scheduling a second
 * step.
 */
#include "src/tutorial/TutorialJoyStickController.h"

#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

void TutorialJoyStickController::SetCamMoveOverlayTutWithDelay() { TutorialManager::onTutorialNextStep.Raise(0, true); }

void TutorialJoyStickController::Start() { PlaceKnob({0.0f, 1.0f}); }

void TutorialJoyStickController::OnPointerDown(const PointerEventData& data) { OnDrag(data); }

void TutorialJoyStickController::OnDrag(const PointerEventData& data) {
    RectTransform* container = containerRect.Get();
    if (!container) return;
    Vector2 local;
    if (!container->ScreenPointToLocalPoint(data.position, local)) return;
    const Vector2 size = container->size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    Vector2 pushed(local.x / size.x * kPushScale, local.y / size.y * kPushScale);
    // Shortening keeps the direction, so the sign of y tested below does not change: (0, 3)
    // becomes (0, 1).
    if (glm::length(pushed) > 1.0f) pushed = glm::normalize(pushed);
    // Only forward: a finger level with the centre or below it is not a push.
    if (pushed.y <= 0.0f) return;
    Send({0.0f, magnitudeMultiplier});
    PlaceKnob({0.0f, joystickRange});
    if (PrefManager::IsTutorialCompleted() != 0) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->hasPlayerMoved) return;
    tutorial->hasPlayerMoved = true;
    Invoke(&TutorialJoyStickController::SetCamMoveOverlayTutWithDelay, kNextStepDelay);
}

void TutorialJoyStickController::OnPointerUp(const PointerEventData&) {
    Send({0.0f, 0.0f});
    PlaceKnob({0.0f, 1.0f});
}

// The stick can be hidden with a finger still on it; the zero output ends the walk without waiting
// for a release.
void TutorialJoyStickController::OnDisable() {
    Send({0.0f, 0.0f});
    PlaceKnob({0.0f, 0.0f});
}

void TutorialJoyStickController::Send(const Vector2& value) { joystickOutputEvent.Invoke(value); }

}  // namespace bidtown
