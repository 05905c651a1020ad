/*
 * Turns a raised event into an instruction: the listener works out and stores the index, then the
 * icon is set and the text goes to the director's instruction bar.
 */
#include "src/tutorial/InstructionManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/game/GameManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

void InstructionManager::Start() { onGeneralInstructionNextStep.Add(this, &InstructionManager::SetGeneralInstructionNextStep); }

// The event is static and outlives this object, so a listener left on it would be called on a
// destroyed manager.
void InstructionManager::OnDestroy() {
    onGeneralInstructionNextStep.Remove(this, &InstructionManager::SetGeneralInstructionNextStep);
}

void InstructionManager::SetGeneralInstructionNextStep(int customStep, bool increaseStep) {
    // When `increaseStep` is true, `customStep` is ignored: at 6, (2, true) gives 7. The index is
    // stored before the range check, so 9 goes on to 10 while bar and icon stay as they were.
    generalInstructionsStepIndex = increaseStep ? generalInstructionsStepIndex + 1 : customStep;
    GeneralInstructionSteps(generalInstructionsStepIndex);
}

void InstructionManager::GeneralInstructionSteps(int step) {
    if (step < 0 || step > 9) return;
    if (step == kDriveToAreaStep) SetDestinationIconActiveStatus(true, 0);
    else if (step == kDriveToPawnShopStep) SetDestinationIconActiveStatus(true, 1);
    else SetDestinationIconActiveStatus(false, 0);
    ShowText(step);
}

void InstructionManager::SetDestinationIconActiveStatus(bool isActive, int iconIndex) {
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->instructionDestIconImg) return;
    if (iconIndex >= 0 && iconIndex < static_cast<int>(ui->destIconSprites.size()))
        ui->instructionDestIconImg->SetSprite(ui->destIconSprites[iconIndex]);
    ui->instructionDestIconImg->gameObject()->SetActive(isActive);
}

void InstructionManager::ShowText(int index) {
    GameManager* director = GameManager::Instance();
    // A list too short for the index leaves the earlier text standing.
    if (!director || index >= static_cast<int>(generalInstructionTxtStrs.size())) return;
    director->SetInstructionBarText(generalInstructionTxtStrs[index]);
}

}  // namespace bidtown
