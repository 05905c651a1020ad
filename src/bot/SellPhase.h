#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "src/bot/BotPhase.h"
#include "src/bot/BotWalker.h"
#include "src/bot/LookAim.h"

namespace bidtown {

/// At the pawn shop after a won auction: walks in through the door to the counter, looks at the
/// dealer and presses the hand to talk to him, sells every row of the selling panel and closes
/// it. Skipped after a lost auction.
class SellPhase : public BotPhase {
public:
    std::string Name() const override { return "sell"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 120.0; }
    int LookEvery() const override { return panel_ ? 15 : 6; }

    /// Points of the way in, in the shop's frame (forward is into the shop), metres: before
    /// the door, then at the counter, well within the dealer's reach (4 m) when the walk stops
    /// short of it.
    static constexpr float kBeforeDoor = -2.5f;
    static constexpr float kAtCounter = 6.5f;
    /// The height the bot looks at the dealer, metres over his feet.
    static constexpr float kDealerChest = 1.3f;
    /// Seconds before the hand is pressed again when no panel came.
    static constexpr double kTalkAgain = 1.0;
    /// Talks without a selling panel after which the bot leaves: nothing to sell.
    static constexpr int kTalksWithoutPanel = 6;

private:
    PhaseStatus Sell(BotSteps& steps);

    /// The stage at the counter, where the bot talks to the dealer.
    static constexpr int kTalk = 2;
    int stage_ = 0;
    bool panel_ = false;
    double talkedAt_ = -100.0;
    int talks_ = 0;
    bool closed_ = false;
    BotWalker walker_;
    LookAim aim_;
    std::string seen_;
};

}  // namespace bidtown
