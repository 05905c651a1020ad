#pragma once

#include "src/bot/BotPhase.h"
#include "src/bot/BotWalker.h"

namespace bidtown {

/// The tutorial's end, at the pawn shop's counter with the lot sold: presses continue on the
/// closing screen, then walks out through the shop's door, as the selling does after a sale.
class TutorialClosingPhase : public BotPhase {
public:
    std::string Name() const override { return "closing screen"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 60.0; }

private:
    bool pressed_ = false;
    BotWalker walker_;
    std::string seen_;
};

}  // namespace bidtown
