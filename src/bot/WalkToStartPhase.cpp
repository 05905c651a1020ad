/*
 * Steers the walker toward the start point call by call until the rivals' list shows, then adds a
 * single tap on its start button; pressed_ carries that to the next call, which reports Done.
 */
#include "src/bot/WalkToStartPhase.h"

#include "engine/platform/NumberText.h"
#include "src/bot/BotView.h"
#include "engine/time/Time.h"
#include "src/bot/TownLandmarks.h"

namespace bidtown {

void WalkToStartPhase::Begin(BotContext&) {
    pressed_ = false;
    walker_.Reset();
    seen_ = "nothing yet";
}

PhaseStatus WalkToStartPhase::Act(BotContext&, BotSteps& steps) {
    if (pressed_) return PhaseStatus::Done;
    // Tested before the positions, so no walking step is added while the list is up.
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
    // Either can be missing for a while; the phase then waits, and its patience bounds the wait.
    if (!player || !start) {
        seen_ = player ? "no start point glowing" : "no player in view";
        return PhaseStatus::Going;
    }
    seen_ = "the player " + engine::NumberText::Format(engine::NumberText::Round(glm::length(*start - player->position), 1)) +
            " m from the start point";
    walker_.Step(*player, TownLandmarks::NextOnFoot(player->position, *start), engine::Time::time(), steps);
    return PhaseStatus::Going;
}

}  // namespace bidtown
