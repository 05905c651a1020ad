#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Ease.h"

namespace engine {

/// The state of one tween or sequence, shared by its handles and the tween manager.
struct TweenCore {
    /// The object the tween moves; when it is destroyed the tween dies without completing.
    std::shared_ptr<ObjectHandle> target;
    float delay = 0.0f;
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool begun = false;
    bool complete = false;
    bool killed = false;
    bool inSequence = false;
    /// Captures the start value when the tween begins (after its delay).
    std::function<void()> begin;
    /// Writes the value for an eased fraction.
    std::function<void(float)> apply;
    /// Puts back the value captured by begin.
    std::function<void()> restore;
    std::function<void()> onComplete;

    /// Sequence members, played one after another.
    std::vector<std::shared_ptr<TweenCore>> members;
    std::size_t currentMember = 0;

    bool IsSequence() const { return !members.empty(); }
    bool TargetDied() const { return target && !target->target; }
    bool Finished() const { return complete || killed; }
    /// Runs `dt` seconds; returns the seconds it did not need (after completing).
    float Advance(float dt);
    /// Back to the start values, no longer playing.
    void Rewind();
    void Kill(bool complete);

private:
    void Complete();
    float AdvanceMembers(float dt);
};

}  // namespace engine
