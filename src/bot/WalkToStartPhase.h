#pragma once

#include "src/bot/BotPhase.h"
#include "src/bot/BotWalker.h"

namespace bidtown {

/// Walks from the truck to the glowing start point of the chosen unit, through the area's gate
/// when outside it; stepping into the glow brings up the rivals' list, whose start button the
/// bot presses.
class WalkToStartPhase : public BotPhase {
public:
    std::string Name() const override { return "walk to start point"; }
    void Begin(BotContext&) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 120.0; }

private:
    bool pressed_ = false;
    BotWalker walker_;
    std::string seen_;
};

}  // namespace bidtown
