#pragma once

#include "src/bot/BotPhase.h"

namespace bidtown {

/// Opens the area panel from the HUD, reads the cards and the cash, pays for the area the
/// judgement picks (AreaChoice) and closes the panel again. An area whose card shows it
/// selected already (paid for before a restart) is taken as it is.
class AreaChoicePhase : public BotPhase {
public:
    std::string Name() const override { return "choose area"; }
    void Begin(BotContext&) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 60.0; }

private:
    /// Takes the card shown selected, or reads the cards and presses the chosen one's select
    /// button; false (the reason in seen_) when no area can be paid for.
    bool Choose(BotContext& bot, BotSteps& steps);

    bool chosen_ = false;
    std::string seen_;
};

}  // namespace bidtown
