#pragma once

#include <vector>

#include "engine/script/ScriptStep.h"

namespace engine {

/// Steps made while the game runs, for a runner that plays what something decides on the spot
/// (a bot) rather than a file. The runner asks for more whenever it has run every step it was
/// given, before each frame, so the source sees the game as it is after its last steps.
class ScriptStepSource {
public:
    virtual ~ScriptStepSource() = default;
    /// Appends the next steps; none to let a frame pass and be asked again.
    virtual void NextSteps(std::vector<ScriptStep>& steps) = 0;
    /// True once the source has nothing more to give: the run ends when the fingers are up.
    virtual bool Finished() const = 0;
};

}  // namespace engine
