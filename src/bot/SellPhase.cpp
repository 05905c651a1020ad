#include "src/bot/SellPhase.h"

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/BotView.h"

namespace bidtown {

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kArrived = 0.6f;
constexpr float kDealerAim = 3.0f;

}  // namespace

void SellPhase::Begin(BotContext&) {
    stage_ = 0;
    panel_ = false;
    talkedAt_ = -100.0;
    talks_ = 0;
    closed_ = false;
    walker_.Reset();
    aim_.Reset();
    seen_ = "nothing yet";
}

PhaseStatus SellPhase::Act(BotContext& bot, BotSteps& steps) {
    if (!bot.lastWon) return PhaseStatus::Done;
    panel_ = BotView::Shown("itemSellingPanel");
    if (panel_) return Sell(steps);
    const std::optional<TruckFrame> door = BotView::Landmark("PawnShop");
    const std::optional<TruckFrame> dealer = BotView::Landmark("Dealer");
    const std::optional<GroundPose> player = BotView::Player();
    const std::optional<EyePose> eye = BotView::Eye();
    if (!door || !dealer || !player || !eye) {
        seen_ = "no pawn shop, dealer or player in view";
        return PhaseStatus::Going;
    }
    // In through the door to the counter (stages 0 and 1), talk (2), out through it again (3).
    if (stage_ == kTalk && closed_) stage_ = kTalk + 1;
    if (stage_ > kTalk + 1) {
        seen_ = "out of the pawn shop";
        return BotView::Pressable("auctionsBtn") ? PhaseStatus::Done : PhaseStatus::Going;
    }
    if (stage_ != kTalk) {
        const float along = stage_ == 1 ? kAtCounter : kBeforeDoor;
        const Vector3 at = door->ToWorld(Vector3(0.0f, 0.0f, along));
        const float away = glm::length(Vector2(at.x, at.z) - player->position);
        seen_ = std::string(closed_ ? "walking out of" : "walking into") + " the pawn shop, " + Num(away) + " m to go, at (" +
                Num(player->position.x) + ", " + Num(player->position.y) + ")";
        if (away < kArrived) {
            ++stage_;
            walker_.Reset();
            return PhaseStatus::Going;
        }
        const std::optional<TruckFrame> truck = BotView::TruckBody();
        const Vector2 to(at.x, at.z);
        walker_.Step(*player, truck ? LoadPlan::AroundTruck(*truck, player->position, to) : to, engine::Time::time(), steps);
        return PhaseStatus::Going;
    }
    const Vector3 chest = dealer->position + Vector3(0.0f, kDealerChest, 0.0f);
    seen_ = "at the counter, looking at the dealer";
    if (!aim_.Step(*eye, chest, kDealerAim, steps)) return PhaseStatus::Going;
    seen_ += ", the hand " + std::string(BotView::Pressable("interactionHand") ? "offered" : "not offered");
    // Again after a moment if no panel came (the hand was still the item's); after a few the
    // dealer has nothing to buy from this truck (what is on it never landed on its bed, or fell
    // off on the way), and the bot goes on with the next auction.
    if (talks_ >= kTalksWithoutPanel) {
        seen_ += ", no selling panel after " + std::to_string(talks_) + " talks";
        closed_ = true;
        return PhaseStatus::Going;
    }
    const double now = engine::Time::time();
    if (BotView::Pressable("interactionHand") && now - talkedAt_ > kTalkAgain) {
        steps.Add("tap interactionHand");
        talkedAt_ = now;
        ++talks_;
    }
    seen_ += ", talked " + std::to_string(talks_) + " times";
    return PhaseStatus::Going;
}

PhaseStatus SellPhase::Sell(BotSteps& steps) {
    const std::vector<std::string> rows = BotView::Rows("itemSellingPanelList", "SellRow");
    seen_ = "the selling panel, " + std::to_string(rows.size()) + " rows";
    for (const std::string& row : rows) {
        // The first shown of the row's name: two items alike on the truck give two rows of
        // one name, and a name that fits two buttons presses neither.
        const std::string button = row + "/itemSellBtn#1";
        if (!BotView::Pressable(button)) continue;
        steps.Add("tap " + button);
        return PhaseStatus::Going;
    }
    if (rows.empty() && BotView::Pressable("itemSellingPanelCloseBtn")) {
        steps.Add("tap itemSellingPanelCloseBtn");
        closed_ = true;
    }
    return PhaseStatus::Going;
}

}  // namespace bidtown
