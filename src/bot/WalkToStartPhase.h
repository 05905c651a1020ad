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

    /// The bot walks to this far inside the gate before it heads for the glow, metres.
    static constexpr float kPastGate = 2.0f;

private:
    bool pressed_ = false;
    BotWalker walker_;
    /// Heading for the gate first (the player is outside the area).
    bool towardGate_ = false;
    std::string seen_;
};

}  // namespace bidtown
