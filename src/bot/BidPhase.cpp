/*
 * Bids by reading the screen afresh at each look and tapping when BidJudgement agrees. Cash and
 * limit are each fixed once per auction, so Begin must clear them.
 */
#include "src/bot/BidPhase.h"

#include "engine/platform/NumberText.h"
#include "src/bot/BidJudgement.h"
#include "src/bot/BotView.h"

namespace bidtown {

namespace {

std::string Amount(std::optional<float> v) { return v ? engine::NumberText::Format(*v) : std::string("?"); }

}  // namespace

void BidPhase::Begin(BotContext& bot) {
    bot.glowingBefore.clear();
    for (const SeenItem& item : BotView::Items())
        if (item.glowing) bot.glowingBefore.insert(item.id);
    cash_.reset();
    limit_.reset();
    myBid_.reset();
    seen_ = "the bidding screen not up yet";
}

PhaseStatus BidPhase::Act(BotContext& bot, BotSteps& steps) {
    if (BotView::Shown("auctionFinsihPanelUI")) return PhaseStatus::Done;
    // The cash as the HUD showed it before the auction (fee paid, nothing bid yet).
    if (!cash_)
        if (std::optional<long long> cash = BotView::Whole("cashAmountTxt")) cash_ = static_cast<int>(*cash);
    if (BotView::Pressable("alertPanelNotEnoughMoneyGOOkBtn")) {
        // The bot misjudged its cash: it closes the alert and bids no more.
        steps.Add("tap alertPanelNotEnoughMoneyGOOkBtn");
        // No positive proposal passes a limit of zero, and being set, it is not rolled again.
        limit_ = 0.0f;
        return PhaseStatus::Going;
    }
    if (!BotView::Shown("biddingScreenUI")) return PhaseStatus::Going;
    const std::optional<float> highest = BotView::Number("highestBidTxt");
    const std::optional<float> proposal = BotView::Number("currentBidTxt");
    if (!highest || !proposal || !cash_) {
        seen_ = "the bidding screen without a readable highest bid, proposal or cash";
        return PhaseStatus::Going;
    }
    // Taken from the first readable highest bid, which stands for the opening bid; later bids
    // leave the limit alone.
    if (!limit_) limit_ = toWin_ ? static_cast<float>(*cash_) : BidJudgement::Limit(*highest, *cash_, bot.dice);
    // After a bid of 150, a highest bid of 150 means leading; once it reads 160, the bot is behind
    // again.
    const bool leading = myBid_ && *myBid_ == *highest;
    seen_ = "highest bid " + Amount(highest) + ", proposal " + Amount(proposal) + ", limit " + Amount(limit_) + ", cash " +
            std::to_string(*cash_) + (leading ? ", leading" : "");
    if (BotView::Pressable("playerBidBtn") && BidJudgement::ShouldBid(*highest, *proposal, leading, *limit_, *cash_)) {
        steps.Add("tap playerBidBtn");
        // Remembered so that the next look does not bid against itself.
        myBid_ = *proposal;
    }
    return PhaseStatus::Going;
}

}  // namespace bidtown
