/*
 * Takes the bot from the closing screen to the street outside the shop. Act first waits for the
 * continue button and taps it once, and walks only when that screen is gone. It ends when the bot
 * stands before the door and the auctions button can be pressed.
 */
#include "src/bot/TutorialClosingPhase.h"

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"
#include "src/bot/SellPhase.h"

namespace bidtown {

namespace {

constexpr const char* kContinue = "tutorialCompletedContinueBtn";
constexpr float kArrived = 0.6f;

}  // namespace

void TutorialClosingPhase::Begin(BotContext&) {
    pressed_ = false;
    walker_.Reset();
    seen_ = "no closing screen yet";
}

PhaseStatus TutorialClosingPhase::Act(BotContext&, BotSteps& steps) {
    if (BotView::Shown(kContinue)) {
        seen_ = std::string("the closing screen, its continue button ") + (BotView::Pressable(kContinue) ? "ready" : "not pressable");
        // The button may still show on later looks, and pressed_ keeps it from being tapped again.
        if (!pressed_ && BotView::Pressable(kContinue)) {
            steps.Add(std::string("tap ") + kContinue);
            pressed_ = true;
        }
        return PhaseStatus::Going;
    }
    // Before the tap, a hidden button means the screen has yet to come; after it, that the walk
    // can start.
    if (!pressed_) return PhaseStatus::Going;
    const std::optional<TruckFrame> door = BotView::Landmark("PawnShop");
    const std::optional<GroundPose> player = BotView::Player();
    if (!door || !player) {
        seen_ = "no pawn shop or player in view";
        return PhaseStatus::Going;
    }
    const engine::Vector3 at = door->ToWorld(engine::Vector3(0.0f, 0.0f, SellPhase::kBeforeDoor));
    const engine::Vector2 out(at.x, at.z);
    const float away = glm::length(out - player->position);
    seen_ = "walking out of the pawn shop, " + engine::NumberText::Format(engine::NumberText::Round(away, 1)) + " m to go";
    // Within 0.6 m the walker gets no more steps, and the phase just waits for the HUD.
    if (away < kArrived) return BotView::Pressable("auctionsBtn") ? PhaseStatus::Done : PhaseStatus::Going;
    walker_.Step(*player, out, engine::Time::time(), steps);
    return PhaseStatus::Going;
}

}  // namespace bidtown
