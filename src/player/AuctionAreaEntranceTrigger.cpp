/*
 * Reacts to the vehicle or the player leaving a trigger volume by flagging the area as reached and
 * then taking one of two paths. With the tutorial unfinished, only its drive step is moved on;
 * otherwise the next general instruction is picked from the auction and inventory state. The
 * vehicle is stopped in two stages: its controller at once, then its velocity after a delay,
 * through the body kept in `vehicleRigdBody`.
 */
#include "src/player/AuctionAreaEntranceTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"

namespace bidtown {

using namespace engine;

void AuctionAreaEntranceTrigger::OnTriggerExit(Collider* other) {
    const bool isVehicle = other->gameObject()->CompareTag(GameTags::kVehicle);
    if (!isVehicle && !other->gameObject()->CompareTag(GameTags::kPlayer)) return;
    GameManager* director = GameManager::Instance();
    if (director) director->reachedAuctionArea = true;

    if (PrefManager::IsTutorialCompleted() == 0) {
        const TutorialManager* tutorial = TutorialManager::Instance();
        // In any other tutorial step the exit only sets the reached flag; the general instructions
        // stay untouched until the tutorial is completed.
        if (!tutorial || tutorial->tutorialStepIndex != kDriveToAreaStep) return;
        if (isVehicle) StopVehicle(other);
        TutorialManager::onTutorialNextStep.Raise(0, true);
        return;
    }
    MoveGeneralInstructions();
}

void AuctionAreaEntranceTrigger::StopVehicle(Collider* vehicle) {
    Rigidbody* body = vehicle->attachedRigidbody();
    if (VehicleController* controller = body ? body->GetComponent<VehicleController>() : nullptr)
        controller->StopAutomatically();
    // Kept in a field because the delayed call takes no argument. It is null for a collider
    // without a body, and the delayed call then does nothing.
    vehicleRigdBody = body;
    Invoke(&AuctionAreaEntranceTrigger::DiminishVehicleVelocity, kStopDelay);
}

// A selected auction comes first and raises step 8, whatever is loaded. Without one, a loaded
// vehicle raises step 7, and a list that exists but is empty raises nothing.
void AuctionAreaEntranceTrigger::MoveGeneralInstructions() {
    const GameManager* director = GameManager::Instance();
    if (director && director->isAuctionSelelcted) {
        InstructionManager::onGeneralInstructionNextStep.Raise(8, false);
        return;
    }
    InventoryManager* inventory = director ? director->inventoryManager.Get() : nullptr;
    const auto* items = inventory ? inventory->GetInventoryItems() : nullptr;
    // A missing list is an empty vehicle: back to choosing an area.
    if (!items) InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
    else if (!items->empty()) InstructionManager::onGeneralInstructionNextStep.Raise(7, false);
}

void AuctionAreaEntranceTrigger::DiminishVehicleVelocity() {
    if (vehicleRigdBody) vehicleRigdBody->velocity = Vector3(0.0f);
}

}  // namespace bidtown
