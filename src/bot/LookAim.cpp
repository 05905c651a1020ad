/*
 * Turns the view toward a point by at most one drag per look, scaling each by the turn the
 * previous one produced.
 */
#include "src/bot/LookAim.h"

#include <cmath>

#include "src/bot/BotView.h"
#include "src/bot/Steering.h"

namespace bidtown {

using engine::Vector2;
using engine::Vector3;

Vector2 LookAim::Error(const EyePose& eye, Vector3 target) {
    const Vector3 d = target - eye.position;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
    return {Steering::Wrap(yaw - eye.yaw), pitch - eye.pitch};
}

bool LookAim::Step(const EyePose& eye, Vector3 target, float tolerance, BotSteps& steps) {
    if (lastDrag_) {
        // Learn from the turn only: the view's rise stops at its limits.
        const float turned = Steering::Wrap(eye.yaw - before_);
        // Tiny drags or turns would give a poor ratio; 100 pixels that turned 20 degrees set 0.2.
        if (std::fabs(lastDrag_->x) > 5.0f && std::fabs(turned) > 0.2f) degreesPerPixel_ = std::fabs(turned / lastDrag_->x);
        lastDrag_.reset();
    }
    const Vector2 error = Error(eye, target);
    if (std::fabs(error.x) <= tolerance && std::fabs(error.y) <= tolerance) return true;
    // At 0.1 degrees per pixel, a 90 degree error asks for 900 pixels and is cut to 400.
    const Vector2 drag = glm::clamp(error / degreesPerPixel_, Vector2(-kMaxDrag), Vector2(kMaxDrag));
    steps.Add("look " + std::to_string(std::lround(drag.x)) + " " + std::to_string(std::lround(drag.y)));
    // Stored rounded, as sent, so the next ratio divides by the pixels requested.
    lastDrag_ = Vector2(std::round(drag.x), std::round(drag.y));
    before_ = eye.yaw;
    return false;
}

}  // namespace bidtown
