#pragma once

#include "src/bot/BotPhase.h"

namespace bidtown {

/// From the main menu into the town: press play and wait out the loading screen. A run that
/// starts in the town passes straight through.
class MenuPhase : public BotPhase {
public:
    std::string Name() const override { return "menu"; }
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 60.0; }
    int LookEvery() const override { return 15; }

private:
    bool pressed_ = false;
    std::string seen_;
};

}  // namespace bidtown
