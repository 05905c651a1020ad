#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "src/bot/BotSteps.h"
#include "src/bot/Steering.h"

namespace bidtown {

/// Walks the player to a point with the stick, and around what stands in the way: when a few
/// pushes bring it no closer (the truck, a wall), it side-steps for a moment, to one side and
/// then, if that did not help, further to the other; then backs out each way, and straight back.
class BotWalker {
public:
    /// Forgets the way so far (a new target).
    void Reset();
    /// Adds the stick push toward `target` for the next moment; a new target starts the
    /// reckoning of headway afresh.
    void Step(const GroundPose& player, engine::Vector2 target, double now, BotSteps& steps);

    /// Seconds of one push (a look comes every 6 frames).
    static constexpr float kPush = 0.1f;
    /// Getting no closer than this in kStuckTime counts as blocked, metres.
    static constexpr float kHeadway = 0.3f;
    static constexpr double kStuckTime = 1.0;
    /// A side-step lasts this long, game seconds (doubled each time in a row).
    static constexpr double kSideStep = 1.0;
    /// Headway that counts as past the obstacle, metres: the side-steps start short again.
    static constexpr float kClear = 2.0f;

private:
    std::optional<engine::Vector2> target_;
    std::optional<float> bestDistance_;
    /// The distance where the last side-step began.
    std::optional<float> blockedAt_;
    double bestAt_ = 0.0;
    double sideUntil_ = 0.0;
    /// The way the side-step goes, degrees off the way to the target.
    float escape_ = 0.0f;
    int sideSteps_ = 0;
};

}  // namespace bidtown
