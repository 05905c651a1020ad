/*
 * Translates the vehicle component's three events into game state, tutorial steps and
 * instructions. Awake subscribes ReachTest, GettingIn and GotOut; Interact only asks the component
 * to let the player in or out, and the state changes follow when the component raises the matching
 * event. GettingIn and GotOut mirror each other: they tell the UIManager's listeners, switch the
 * body between simulated and kinematic, set the inside and outside flags, then move either the
 * tutorial or the general instructions on.
 */
#include "src/player/VehicleEnterExitHooks.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/VehicleController.h"
#include "engine/physics/VehicleEnterExit.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundManager.h"
#include "src/auction/TurnManager.h"
#include "src/core/GameTags.h"
#include "src/game/GameManager.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using namespace engine;

namespace {

/// The tutorial while it runs, else null (also when the scene has none).
TutorialManager* RunningTutorial() {
    // Callers read null as no tutorial restriction, so a completed tutorial and a scene without
    // one behave alike wherever this pointer is tested.
    return PrefManager::IsTutorialCompleted() == 0 ? TutorialManager::Instance() : nullptr;
}

int StepOf(const TutorialManager* tutorial) { return tutorial ? tutorial->tutorialStepIndex : -1; }

void ClearVehicleButtonPermission() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->shouldActiveVehicleInteractBtn = false;
}

void GeneralInstruction(int step) { InstructionManager::onGeneralInstructionNextStep.Raise(step, false); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBtnClickSound();
}

}  // namespace

void VehicleEnterExitHooks::Awake() {
    if (!vehicleEnterExit) vehicleEnterExit = GetComponent<VehicleEnterExit>();
    if (VehicleEnterExit* component = vehicleEnterExit.Get()) {
        component->onReachTest.Add(this, &VehicleEnterExitHooks::ReachTest);
        component->onGotIn.Add(this, &VehicleEnterExitHooks::GettingIn);
        component->onGotOut.Add(this, &VehicleEnterExitHooks::GotOut);
    }
}

void VehicleEnterExitHooks::OnDestroy() {
    if (VehicleEnterExit* component = vehicleEnterExit.Get()) {
        // The same three bindings as in Awake must come off, or the component would go on calling
        // into a destroyed object.
        component->onReachTest.Remove(this, &VehicleEnterExitHooks::ReachTest);
        component->onGotIn.Remove(this, &VehicleEnterExitHooks::GettingIn);
        component->onGotOut.Remove(this, &VehicleEnterExitHooks::GotOut);
    }
}

void VehicleEnterExitHooks::Interact() {
    VehicleEnterExit* component = vehicleEnterExit.Get();
    if (!component) return;
    if (component->currentVehicle()) GettingOut();
    else component->EnterVehicle();
}

void VehicleEnterExitHooks::ReachTest(GameObject* hit, VehicleController* targeted) {
    TutorialManager* tutorial = RunningTutorial();
    if (!hit) {
        const int step = StepOf(tutorial);
        // While the tutorial has the player load the bed, looking away keeps the button.
        if (step == kLoadItemsStep || step == kLoadLastItemStep || (tutorial && !tutorial->shouldActiveVehicleInteractBtn))
            return;
        UIManager::OnPlayerVehicleInteraction.Raise(false);
        if (VehicleEnterExit* component = vehicleEnterExit.Get()) component->DropTarget();
        return;
    }
    // Hitting something other than a door changes nothing, so an offered button stays until a test
    // hits nothing at all.
    if (!targeted || !hit->CompareTag(GameTags::kVehicleDoor)) return;
    // Without permission the door is not offered; at kEnterVehicleStep the aim raises an
    // instruction event instead. PlayerTriggerDetection grants the permission in the tutorial's
    // vehicle zone, and getting in or asking to get out clears it.
    if (tutorial && !tutorial->shouldActiveVehicleInteractBtn) {
        if (tutorial->tutorialStepIndex == kEnterVehicleStep) TutorialManager::onSetInstructionSetAtLast.Raise();
        return;
    }
    UIManager::OnPlayerVehicleInteraction.Raise(true);
    if (tutorial && tutorial->disableLookAndMOve)
        if (GameManager* director = GameManager::Instance()) director->vehicleInteractBtnInTutorial = true;
}

void VehicleEnterExitHooks::GettingIn(VehicleController* vehicle) {
    ClearVehicleButtonPermission();
    TutorialManager* tutorial = RunningTutorial();
    if (tutorial && tutorial->tutorialStepIndex == kGoToPawnShopStep) UIManager::OnPlayerVehicleInteraction.Raise(false);
    // Raised before the body check, so listeners hear of it even for a vehicle without a body,
    // while everything below is skipped. PlayerItemInteraction hides its pick-up and drop buttons
    // on it.
    UIManager::OnPlayerEnteredVehicle.Raise(true);

    Rigidbody* body = vehicle ? vehicle->body() : nullptr;
    if (!body) return;
    // The parked vehicle was held still; driving needs the simulation again.
    body->isKinematic = false;
    GameManager* director = GameManager::Instance();
    if (director) {
        director->IsInsideVehicle = true;
        director->IsOutsideVehicle = false;
    }

    if (PrefManager::IsTutorialCompleted() == 0) {
        // The step moves on only if the auction area has not been reached yet; a missing director
        // counts as not reached.
        const bool reached = director && director->reachedAuctionArea;
        if (tutorial && !reached && tutorial->tutorialStepIndex == kEnterVehicleStep) {
            TutorialManager::onTutorialNextStep.Raise(0, true);
            tutorial->disableLookAndMOve = false;
        }
        if (director) director->vehicleInteractBtnInTutorial = false;
    } else {
        MoveInstructionsOnGettingIn();
    }
    Click();
    Log::Info("getting In");
}

// Before the area is reached the instruction is 2 with an auction selected, else 0. Once there it
// is 3 with one selected; without one it is 7 if the auction is completed, else 0. No director
// gives 0.
void VehicleEnterExitHooks::MoveInstructionsOnGettingIn() {
    const GameManager* director = GameManager::Instance();
    const bool selected = director && director->isAuctionSelelcted;
    if (!director || !director->reachedAuctionArea) {
        GeneralInstruction(selected ? 2 : 0);
        Log::Info(selected ? "GI-2_0_UQ" : "GI-0_UQ");
        return;
    }
    if (selected) {
        GeneralInstruction(3);
        return;
    }
    const TurnManager* turns = TurnManager::Instance();
    GeneralInstruction(turns && turns->AuctionIsCompleted ? 7 : 0);
}

void VehicleEnterExitHooks::GettingOut() {
    ClearVehicleButtonPermission();
    if (StepOf(RunningTutorial()) == kExitAtPawnShopStep) UIManager::OnPlayerVehicleInteraction.Raise(false);
    // Refused (no event, no flag, no sound) while the vehicle is too fast; GotOut runs otherwise.
    if (VehicleEnterExit* component = vehicleEnterExit.Get()) component->ExitVehicle();
}

void VehicleEnterExitHooks::GotOut(VehicleController* vehicle) {
    UIManager::OnPlayerEnteredVehicle.Raise(false);
    Rigidbody* body = vehicle ? vehicle->body() : nullptr;
    if (!body) return;
    // Parked, the vehicle cannot be pushed about while items are loaded onto it.
    body->isKinematic = true;
    GameManager* director = GameManager::Instance();
    if (director) {
        director->IsOutsideVehicle = true;
        director->IsInsideVehicle = false;
    }

    if (PrefManager::IsTutorialCompleted() == 0) {
        TutorialManager* tutorial = TutorialManager::Instance();
        if (director && tutorial && director->reachedAuctionArea && tutorial->tutorialStepIndex == kExitAtAreaStep) {
            // Clearing the flag uses up the arrival: this branch cannot run again until it is set
            // anew, and GettingIn needs it false before it may raise its own tutorial step.
            director->reachedAuctionArea = false;
            TutorialManager::onTutorialNextStep.Raise(0, true);
        }
    } else {
        MoveInstructionsOnGettingOut();
    }
    Click();
    Log::Info("getting Out");
}

// Unlike getting in, getting out away from the auction area raises no instruction. The pawn shop
// part is separate: with both flags set, the instruction is raised first and the bar text is set
// after it.
void VehicleEnterExitHooks::MoveInstructionsOnGettingOut() {
    GameManager* director = GameManager::Instance();
    if (!director) return;
    if (director->reachedAuctionArea) {
        Log::Info(std::string(" GetOut--else IsAuctionSelected: ") + TrueFalse(director->isAuctionSelelcted));
        GeneralInstruction(director->isAuctionSelelcted ? 3 : 0);
    }
    if (!director->hasReachedPawnShop) return;
    const InstructionManager* instructions = InstructionManager::Instance();
    // The index is tested against the list's length before use, so a shorter list leaves the bar
    // text as it was.
    if (instructions && kPawnShopInstruction < static_cast<int>(instructions->generalInstructionTxtStrs.size()))
        director->SetInstructionBarText(instructions->generalInstructionTxtStrs[kPawnShopInstruction]);
}

}  // namespace bidtown
