#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace bidtown {

/// The general instructions shown after the tutorial: it owns both text lists of the game and
/// shows general instruction n in the instruction bar when onGeneralInstructionNextStep asks
/// for it. Which one comes next is the raisers' business; this only shows texts and the
/// destination icon.
class InstructionManager : public engine::Singleton<InstructionManager> {
public:
    /// The general instructions, indexes 0 to 9, set by the scene.
    std::vector<std::string> generalInstructionTxtStrs;
    /// The tutorial's texts, read by the tutorial's steps; set by the scene.
    std::vector<std::string> tutorialInstructionTxtStrs;
    /// The instruction last asked for; starts at 0.
    int generalInstructionsStepIndex = 0;
    int GeneralInstructionsStepIndex() const { return generalInstructionsStepIndex; }

    /// The general instructions that show the destination icon, and its picture for each.
    static constexpr int kDriveToAreaStep = 2;
    static constexpr int kDriveToPawnShopStep = 7;

    /// The event's listener: the next index when `increaseStep`, else `customStep`; stores it
    /// and shows that instruction.
    void SetGeneralInstructionNextStep(int customStep, bool increaseStep);
    /// Shows instruction `step` (0 to 9) with the destination icon it wants; any other number
    /// changes nothing.
    void GeneralInstructionSteps(int step);
    /// Shows or hides the icon beside the instruction; its picture becomes `iconIndex` of the
    /// hub's destIconSprites either way.
    void SetDestinationIconActiveStatus(bool isActive, int iconIndex);

    /// Listens from the first frame on, so a raise before it is lost.
    void Start() override;
    void OnDestroy() override;

    /// Moves the instructions: to the step after the current one when the flag is true, else
    /// to the given step.
    static inline engine::Event<int, bool> onGeneralInstructionNextStep;

private:
    void ShowText(int index);
};

}  // namespace bidtown
