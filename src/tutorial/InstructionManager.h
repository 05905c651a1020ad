#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"

namespace bidtown {

/// The general instructions shown after the tutorial. For now it holds their texts and the
/// event that moves them on; the steps themselves come with the instructions' flow.
class InstructionManager : public engine::Singleton<InstructionManager> {
public:
    /// The general instructions, indexes 0 to 9, set by the scene.
    std::vector<std::string> generalInstructionTxtStrs;

    /// Moves the instructions: to the step after the current one when the flag is true, else
    /// to the given step.
    static inline engine::Event<int, bool> onGeneralInstructionNextStep;
};

}  // namespace bidtown
