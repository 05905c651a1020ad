#pragma once

#include <string>

#include "engine/platform/NumberText.h"
#include "src/bot/BotContext.h"
#include "src/bot/BotSteps.h"

namespace bidtown {

/// Where a phase stands after a look at the game.
enum class PhaseStatus {
    Going,
    Done,
    /// It cannot go on (nothing it can afford, a control that never comes); Seen() says why.
    GaveUp,
};

/// One stretch of the bot's play (the menu, choosing an area, driving, bidding...). The bot
/// asks the phase to act whenever the steps it gave have run; the phase looks at the game,
/// adds the next steps, and says when it is done.
class BotPhase {
public:
    virtual ~BotPhase() = default;
    /// Short name for progress lines and failures ("drive").
    virtual std::string Name() const = 0;
    /// Called when the phase takes over.
    virtual void Begin(BotContext&) {}
    /// One look at the game: adds the steps to play next. The bot lets LookEvery() frames pass
    /// after them before it asks again.
    virtual PhaseStatus Act(BotContext& bot, BotSteps& steps) = 0;
    /// What the phase saw last, for the report of a bot that got stuck.
    virtual std::string Seen() const = 0;
    /// Game seconds the phase may take before the bot calls itself stuck.
    virtual double Patience() const { return 180.0; }
    /// Frames between two looks: a tenth of a second (headless) where the bot steers, longer
    /// where it only waits and presses buttons, as a player's eye would.
    virtual int LookEvery() const { return 6; }

protected:
    /// A position or distance for Seen(), to a tenth.
    static std::string Num(float v) { return engine::NumberText::Format(engine::NumberText::Round(v, 1)); }
};

}  // namespace bidtown
