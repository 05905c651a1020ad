#include "src/bot/TutorialDrivePhase.h"

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"

namespace bidtown {

using engine::Vector2;

namespace {

/// Below this the truck stands (m/s).
constexpr float kStandstill = 0.4f;
/// Seconds before the way out is pressed again while the bot is still in the truck.
constexpr double kExitAgain = 1.0;

}  // namespace

void TutorialDrivePhase::Begin(BotContext&) {
    trail_.reset();
    pressedExit_ = false;
    exitAt_ = -100.0;
    pedals_.Reset();
    lastPosition_.reset();
    seen_ = "not in the truck yet";
}

PhaseStatus TutorialDrivePhase::Act(BotContext&, BotSteps& steps) {
    if (!BotView::Shown("gasBtn")) return pressedExit_ ? PhaseStatus::Done : PhaseStatus::Going;
    const std::optional<GroundPose> truck = BotView::Truck();
    if (!truck) return PhaseStatus::GaveUp;
    const double now = engine::Time::time();
    const float dt = static_cast<float>(now - lastTime_);
    const float speed = lastPosition_ && dt > 1e-4f ? glm::length(truck->position - *lastPosition_) / dt : 0.0f;
    lastPosition_ = truck->position;
    lastTime_ = now;
    if (!trail_ || trail_->empty()) trail_.emplace(BotView::RoadArrows());
    if (trail_->empty()) {
        seen_ = "no arrows on the road";
        return PhaseStatus::Going;
    }
    const Vector2 target = trail_->Target(*truck);
    seen_ = "the truck at (" + Num(truck->position.x) + ", " + Num(truck->position.y) + ") heading " + Num(truck->heading) +
            " at " + Num(speed) + " m/s, past " + std::to_string(trail_->passed()) + " of " + std::to_string(trail_->size()) +
            " arrows" + (trail_->backing() ? ", backing round" : "");
    // The tutorial stops the truck where it wants the player out, and offers the button.
    if (trail_->passed() > 0 && BotView::Pressable("interactBtnGO")) {
        pedals_.Press({}, steps);
        // Again after a moment if the truck was still rolling and the press was refused.
        if (speed < kStandstill && now - exitAt_ > kExitAgain) {
            steps.Add("tap interactBtnGO");
            pressedExit_ = true;
            exitAt_ = now;
        }
        seen_ += ", the way out offered";
        return PhaseStatus::Going;
    }
    pedals_.Drive(trail_->Drive(*truck, speed, target), speed, now, steps);
    return PhaseStatus::Going;
}

}  // namespace bidtown
