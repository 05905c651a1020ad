/*
 * Handles a vehicle entering the volume in one of two ways, chosen by the stored tutorial flag.
 * During the tutorial the first entry starts a routine that stops the truck and then raises the
 * next step; afterwards an entry clears reachedAuctionArea and may raise an instruction.
 */
#include "src/tutorial/TutorialPawnShopTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

void TutorialPawnShopTrigger::OnTriggerEnter(Collider* other) {
    if (!other->gameObject()->CompareTag(GameTags::kVehicle)) return;
    GameManager* director = GameManager::Instance();
    if (PrefManager::IsTutorialCompleted() != 0) {
        if (!director) return;
        director->reachedAuctionArea = false;
        if (director->IsInsideVehicle) InstructionManager::onGeneralInstructionNextStep.Raise(kAtPawnShopInstruction, false);
        return;
    }
    // Once: the volume stays on, as the instruction after the tutorial needs it.
    if (stoppedForTutorial) return;
    // Set before the routine starts, so another entry during the wait cannot start a second one
    // and skip a step.
    stoppedForTutorial = true;
    StartRoutine(StopVehicleWithDelay(other));
    if (director) director->hasReachedPawnShop = true;
}

Routine TutorialPawnShopTrigger::StopVehicleWithDelay(Ref<Collider> other) {
    co_await WaitSeconds(kStopDelay);
    Rigidbody* body = other ? other->attachedRigidbody() : nullptr;
    if (VehicleController* controller = body ? body->GetComponent<VehicleController>() : nullptr)
        controller->StopAutomatically();
    // Raised even if the collider is gone or has no vehicle controller, so the tutorial still
    // moves on.
    TutorialManager::onTutorialNextStep.Raise(0, true);
}

}  // namespace bidtown
