#include "src/bot/BotWalker.h"

#include <cmath>
#include <iterator>

namespace bidtown {

namespace {

/// The ways a blocked walker tries in turn, degrees clockwise off the way to the target: aside
/// each way (a little forward), then back out each way and straight back, as from a gap between
/// the truck and something lying by it that narrows ahead.
constexpr float kEscapes[] = {-73.0f, 73.0f, -135.0f, 135.0f, 180.0f};

engine::Vector2 Turned(engine::Vector2 push, float degrees) {
    const float a = glm::radians(degrees);
    return {push.x * std::cos(a) + push.y * std::sin(a), -push.x * std::sin(a) + push.y * std::cos(a)};
}

}  // namespace

void BotWalker::Reset() {
    target_.reset();
    bestDistance_.reset();
    blockedAt_.reset();
    sideUntil_ = 0.0;
    escape_ = 0.0f;
    sideSteps_ = 0;
}

void BotWalker::Step(const GroundPose& player, engine::Vector2 target, double now, BotSteps& steps) {
    if (target_ && glm::length(*target_ - target) > 1.0f) Reset();
    target_ = target;
    const float distance = glm::length(target - player.position);
    // Backed out: the headway counts afresh from there.
    if (std::fabs(escape_) > 90.0f && sideUntil_ > 0.0 && now >= sideUntil_) {
        escape_ = 0.0f;
        bestDistance_.reset();
    }
    if (!bestDistance_ || distance < *bestDistance_ - kHeadway) {
        bestDistance_ = distance;
        bestAt_ = now;
        // Sliding along what blocked it is not yet past it: the side-steps grow until clear.
        if (!blockedAt_ || distance < *blockedAt_ - kClear) sideSteps_ = 0;
    }
    engine::Vector2 push = Steering::WalkStick(player, target);
    if (now < sideUntil_) {
        push = Turned(push, escape_);
    } else if (now - bestAt_ > kStuckTime) {
        escape_ = kEscapes[sideSteps_ % std::size(kEscapes)];
        blockedAt_ = distance;
        // A back-out is short: it is to leave a gap, not to give up the way.
        const int doubled = std::min(sideSteps_, std::fabs(escape_) > 90.0f ? 1 : 3);
        sideUntil_ = now + kSideStep * static_cast<double>(1 << doubled);
        ++sideSteps_;
        bestAt_ = sideUntil_;
    }
    steps.Stick(push, kPush);
}

}  // namespace bidtown
