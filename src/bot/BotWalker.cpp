#include "src/bot/BotWalker.h"

#include <cmath>

namespace bidtown {

void BotWalker::Reset() {
    target_.reset();
    bestDistance_.reset();
    blockedAt_.reset();
    sideUntil_ = 0.0;
    side_ = 1.0f;
    sideSteps_ = 0;
}

void BotWalker::Step(const GroundPose& player, engine::Vector2 target, double now, BotSteps& steps) {
    if (target_ && glm::length(*target_ - target) > 1.0f) Reset();
    target_ = target;
    const float distance = glm::length(target - player.position);
    if (!bestDistance_ || distance < *bestDistance_ - kHeadway) {
        bestDistance_ = distance;
        bestAt_ = now;
        // Sliding along what blocked it is not yet past it: the side-steps grow until clear.
        if (!blockedAt_ || distance < *blockedAt_ - kClear) sideSteps_ = 0;
    }
    engine::Vector2 push = Steering::WalkStick(player, target);
    if (now < sideUntil_) {
        // Sideways across the way to the target, and a little forward.
        push = glm::normalize(engine::Vector2(push.y, -push.x) * side_ + push * 0.3f);
    } else if (now - bestAt_ > kStuckTime) {
        side_ = -side_;
        blockedAt_ = distance;
        sideUntil_ = now + kSideStep * static_cast<double>(1 << std::min(sideSteps_, 3));
        ++sideSteps_;
        bestAt_ = sideUntil_;
    }
    steps.Stick(push, kPush);
}

}  // namespace bidtown
