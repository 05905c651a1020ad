#include "src/bot/WalkToStartPhase.h"

#include "engine/platform/NumberText.h"
#include "src/bot/BotView.h"
#include "engine/time/Time.h"
#include "src/bot/TownLandmarks.h"

namespace bidtown {

void WalkToStartPhase::Begin(BotContext&) {
    pressed_ = false;
    walker_.Reset();
    towardGate_ = false;
    seen_ = "nothing yet";
}

PhaseStatus WalkToStartPhase::Act(BotContext& bot, BotSteps& steps) {
    if (pressed_) return PhaseStatus::Done;
    if (BotView::Shown("opponentsPanelScreen")) {
        seen_ = "the rivals' list, its start button " + std::string(BotView::Pressable("auctionStartBtn") ? "ready" : "not pressable");
        if (BotView::Pressable("auctionStartBtn")) {
            steps.Add("tap auctionStartBtn");
            pressed_ = true;
        }
        return PhaseStatus::Going;
    }
    const std::optional<GroundPose> player = BotView::Player();
    const std::optional<engine::Vector2> start = BotView::StartPoint();
    if (!player || !start) {
        seen_ = player ? "no start point glowing" : "no player in view";
        return PhaseStatus::Going;
    }
    seen_ = "the player " + engine::NumberText::Format(engine::NumberText::Round(glm::length(*start - player->position), 1)) +
            " m from the start point";
    // Through the gate's middle, not the fence beside it.
    const AreaGate gate = TownLandmarks::Gate(bot.area);
    const engine::Vector2 inside = gate.position + gate.inward * kPastGate;
    const bool outside = !TownLandmarks::InsideArea(bot.area, player->position - gate.inward * (kPastGate * 0.5f));
    if (outside != towardGate_) walker_.Reset();
    towardGate_ = outside;
    walker_.Step(*player, outside ? inside : *start, engine::Time::time(), steps);
    return PhaseStatus::Going;
}

}  // namespace bidtown
