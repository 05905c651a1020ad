#pragma once

#include "src/bot/BotPhase.h"

namespace bidtown {

/// Reads the result panel (its header shows a star for a win), closes it, and closes the
/// level-up panel when one follows; counts the auction. The tutorial's auction is not counted,
/// and its HUD is back with the walking stick (the auctions button stays off till its end).
class ResultPhase : public BotPhase {
public:
    explicit ResultPhase(bool counts = true) : counts_(counts) {}
    std::string Name() const override { return "result"; }
    void Begin(BotContext&) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 60.0; }
    int LookEvery() const override { return 15; }

    /// The header picture of a won auction.
    static constexpr const char* kWonPicture = "Star";

private:
    bool counts_;
    bool counted_ = false;
    /// Game time the panel was closed: a level-up panel may follow for a moment.
    double closedAt_ = -1.0;
    std::string seen_;
};

}  // namespace bidtown
