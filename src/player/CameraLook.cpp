/*
 * Turns finger drags into a left-right turn of the body and a tilt of the camera. Press and
 * release only switch `isDragging`; the drag handler does the work. The turn is added to the body,
 * while the tilt is summed and clamped in `verticalRotation`, and the camera's rotation is rebuilt
 * from both.
 */
#include "src/player/CameraLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

namespace {

/// A look smaller than this, both ways, is not yet the tutorial's "looked around".
constexpr float kTutorialLookDegrees = 2.0f;

}  // namespace

void CameraLook::Start() { rotationSpeed = PrefManager::LookSensitivityValue(); }

void CameraLook::OnLookPress() { isDragging = true; }

void CameraLook::OnLookRelease() { isDragging = false; }

void CameraLook::OnLookDrag(Vector2 delta) {
    // Off while driving: the zone may still hear a finger, but the seated body must not turn.
    if (!isActiveAndEnabled() || !isDragging) return;
    const GameManager* director = GameManager::Instance();
    if (director && director->vehicleInteractBtnInTutorial) return;

    const float dt = Time::deltaTime();
    // At a sensitivity of 1.5, a 100 pixel drag in a 0.02 s frame turns the body 3 degrees.
    const float yaw = delta.x * rotationSpeed * dt;
    if (player) player->Rotate({0.0f, yaw, 0.0f});
    const float downLimit = pickedDownwardRotationLimit > 0.0f ? pickedDownwardRotationLimit : downwardRotationLimit;
    // Positive tilt looks down, so the upward limit is the negative bound and a positive `delta.y`
    // looks up.
    verticalRotation = std::clamp(verticalRotation - delta.y * rotationSpeed * dt, -upwardRotationLimit, downLimit);
    if (vCam) {
        // Read after the body has turned, so the camera takes this event's yaw too.
        const float playerYaw = player ? player->eulerAngles().y : 0.0f;
        vCam->SetRotation(Math::Euler(verticalRotation, playerYaw, 0.0f));
    }
    ReportFirstLook(yaw);
}

void CameraLook::ReportFirstLook(float yaw) {
    if (PrefManager::IsTutorialCompleted() != 0) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial || tutorial->hasPlayerLooked) return;
    // The yaw is one event's turn but the tilt is the running total: two tilts of 1.5 degrees
    // pass, two such turns do not.
    if (std::abs(yaw) <= kTutorialLookDegrees && std::abs(verticalRotation) <= kTutorialLookDegrees) return;
    tutorial->hasPlayerLooked = true;
    TutorialManager::onTutorialNextStep.Raise(0, true);
}

}  // namespace bidtown
