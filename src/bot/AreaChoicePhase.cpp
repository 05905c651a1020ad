/*
 * Drives the area panel by reading what is on screen and queuing taps, a little on each call to
 * Act. The flag chosen_ splits the work: before it is set the panel is opened and a card picked,
 * afterwards the panel is closed. The picked area is handed on through bot.area, and seen_ keeps a
 * readable account of what the phase last found.
 */
#include "src/bot/AreaChoicePhase.h"

#include "src/bot/AreaChoice.h"
#include "src/bot/BotView.h"

namespace bidtown {

namespace {

constexpr const char* kPanel = "auctionSelectionPanel";

// Areas count from 0 but the card names count from 1, so area 0 gives "areaCard1/Face/" and the
// part.
std::string Card(int area, const std::string& part) { return "areaCard" + std::to_string(area + 1) + "/Face/" + part; }

}  // namespace

void AreaChoicePhase::Begin(BotContext&) {
    chosen_ = false;
    seen_ = "the area panel not opened yet";
}

PhaseStatus AreaChoicePhase::Act(BotContext& bot, BotSteps& steps) {
    if (!BotView::Shown(kPanel)) {
        // A hidden panel means two things: finished if a card was already chosen, otherwise not
        // opened yet.
        if (chosen_) return PhaseStatus::Done;
        if (BotView::Pressable("auctionsBtn")) steps.Add("tap auctionsBtn");
        else seen_ = "the auctions button cannot be pressed";
        return PhaseStatus::Going;
    }
    if (!chosen_) return Choose(bot, steps) ? PhaseStatus::Going : PhaseStatus::GaveUp;
    // The chosen card turns to "selected"; then the panel's back button closes it.
    if (BotView::Shown(Card(bot.area, "auctionAreaSelectedOverlayBtn")) && BotView::Pressable("auctionSelectionPanelBackBtn"))
        steps.Add("tap auctionSelectionPanelBackBtn");
    return PhaseStatus::Going;
}

bool AreaChoicePhase::Choose(BotContext& bot, BotSteps& steps) {
    // A card already showing "selected" was paid for before the game last closed: the game
    // set its unit up again, every card stays closed, and the bot goes there.
    for (int area = 0; area < 3; ++area) {
        if (!BotView::Shown(Card(area, "auctionAreaSelectedOverlayBtn"))) continue;
        bot.area = area;
        chosen_ = true;
        seen_ = "area " + std::to_string(area + 1) + " already paid for";
        return true;
    }
    std::vector<AreaCard> cards;
    seen_ = "cards:";
    for (int area = 0; area < 3; ++area) {
        AreaCard card;
        card.area = area;
        const std::optional<std::string> fee = BotView::Text(Card(area, "FeeRow/auctionAreaStatusTxt"));
        // A text without a number leaves the fee empty, and AreaChoice passes over such a card.
        if (const std::optional<long long> number = fee ? BotView::WholeIn(*fee) : std::nullopt) card.fee = static_cast<int>(*number);
        card.selectable = BotView::Pressable(Card(area, "auctionAreaLockStatusInfoPanel/auctionAreaSelectionBtn"));
        seen_ += " " + std::to_string(area + 1) + " \"" + fee.value_or("?") + "\"" + (card.selectable ? " open" : " closed") + ";";
        cards.push_back(card);
    }
    const std::optional<long long> cash = BotView::Whole("auctionSelectionPanelCashAmountTxt");
    seen_ += " cash " + (cash ? std::to_string(static_cast<int>(*cash)) : std::string("unreadable"));
    // Unreadable cash counts as no choice, so the phase gives up instead of paying blindly.
    const std::optional<int> choice = cash ? AreaChoice::Choose(cards, static_cast<int>(*cash)) : std::nullopt;
    if (!choice) {
        seen_ = "no open area it can pay for; " + seen_;
        return false;
    }
    bot.area = *choice;
    // Set when the tap is queued, not when it has worked; Act waits for the card's selected
    // overlay before it presses back.
    chosen_ = true;
    steps.Add("tap " + Card(bot.area, "auctionAreaLockStatusInfoPanel/auctionAreaSelectionBtn"));
    return true;
}

}  // namespace bidtown
