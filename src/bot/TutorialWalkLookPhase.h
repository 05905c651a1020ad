#pragma once

#include "src/bot/BotPhase.h"

namespace bidtown {

/// The tutorial's first lessons on foot: while its own stick shows (it takes pushes upward only)
/// the bot pushes it up a moment, and while the look hint shows it drags over the look zone one
/// way and back. Done once the look hint has come and gone.
class TutorialWalkLookPhase : public BotPhase {
public:
    std::string Name() const override { return "walk and look"; }
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override { return seen_; }
    double Patience() const override { return 30.0; }
    int LookEvery() const override { return 15; }

    /// The push up the tutorial's stick, seconds, and the drag each way, pixels.
    static constexpr float kPush = 0.2f;
    static constexpr float kDrag = 40.0f;

private:
    bool lookHintSeen_ = false;
    std::string seen_;
};

}  // namespace bidtown
