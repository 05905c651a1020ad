#pragma once

#include <optional>

#include "src/bot/BotPhase.h"

namespace bidtown {

/// Plays the auction on the bidding screen: reads the opening bid as the lot's worth hint,
/// sets its limit (BidJudgement), and presses bid whenever it is behind and the proposal is
/// within the limit and its cash, until the result panel comes up. Bidding to win (the
/// tutorial's lot), the limit is its cash.
class BidPhase : public BotPhase {
public:
    explicit BidPhase(bool toWin = false) : toWin_(toWin) {}
    std::string Name() const override { return "bid"; }
    void Begin(BotContext&) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    /// An auction of many rounds of 11-second turns.
    double Patience() const override { return 900.0; }
    int LookEvery() const override { return 15; }

private:
    bool toWin_;
    std::optional<int> cash_;
    std::optional<float> limit_;
    /// The bot's last accepted bid: while the highest bid reads this, it leads.
    std::optional<float> myBid_;
    std::string seen_;
};

}  // namespace bidtown
