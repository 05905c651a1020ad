#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "src/bot/BotSteps.h"

namespace bidtown {

struct EyePose;

/// Turns the view onto a point with drags over the look zone, as a player lines the crosshair
/// up: each look drags by what is left to turn, learning from the last drag how far a pixel
/// turns (it depends on the look sensitivity and the frame time).
class LookAim {
public:
    /// Degrees to turn (right) and to raise the view (up) from `eye` to look at `target`.
    static engine::Vector2 Error(const EyePose& eye, engine::Vector3 target);
    /// Adds the drag toward `target` unless the view is on it within `tolerance` degrees;
    /// returns whether it is.
    bool Step(const EyePose& eye, engine::Vector3 target, float tolerance, BotSteps& steps);
    /// Forgets the last drag (the view was moved some other way since).
    void Reset() { lastDrag_.reset(); }

    /// A drag per look at most, pixels, so one misjudged turn cannot spin the view round.
    static constexpr float kMaxDrag = 400.0f;

private:
    /// Degrees per pixel, measured from the last drag; a first guess until then.
    float degreesPerPixel_ = 0.1f;
    std::optional<engine::Vector2> lastDrag_;
    /// The view's heading before the last drag, degrees.
    float before_ = 0.0f;
};

}  // namespace bidtown
