#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/script/ScriptStepSource.h"
#include "src/bot/BotContext.h"
#include "src/bot/BotPhase.h"

namespace bidtown {

/// When the bot stops playing. Zero leaves a limit out; at least one is set.
struct AutoplayGoal {
    /// Stop once the level shown reaches this.
    int untilLevel = 0;
    /// Stop after this many auctions.
    int auctions = 0;
    /// Stop after this many seconds of game time.
    double seconds = 0.0;
    bool Any() const { return untilLevel > 0 || auctions > 0 || seconds > 0.0; }
};

/// What the bot reports of its run so far, read off the HUD.
struct AutoplayProgress {
    int auctions = 0;
    int won = 0;
    int lost = 0;
    /// The tutorial's auction is not among the auctions counted.
    TutorialRun tutorial = TutorialRun::Unknown;
    std::optional<int> cash;
    std::optional<int> level;
    /// Game seconds since the bot started.
    double gameSeconds = 0.0;
};

/// Plays the game as a player does, through the script harness: a source of steps that a
/// ScriptRunner asks for more whenever it has run the last ones. It goes through its phases
/// (the menu once, the tutorial on a new player's store, then choose an area, board the truck, drive, walk to the start point, bid,
/// read the result, and after a win carry the lot onto the truck, drive to the pawn shop and
/// sell it; and round again) until the goal, and gives up with a failure naming the
/// phase and what it saw when a phase makes no headway within its patience. It never warps
/// and never calls the game: it looks (BotView) and then taps, holds, sticks and looks.
class AutoplayBot : public engine::ScriptStepSource {
public:
    AutoplayBot(AutoplayGoal goal, std::uint64_t seed);
    ~AutoplayBot() override;

    void NextSteps(std::vector<engine::ScriptStep>& steps) override;
    bool Finished() const override { return finished_; }

    /// Set when the bot gave up: the phase, what it saw and why.
    const std::optional<std::string>& failure() const { return failure_; }
    bool goalReached() const { return goalReached_; }
    AutoplayProgress Progress() const;
    /// The phase playing now ("drive").
    std::string PhaseName() const;
    /// Called with a line after each auction (and when the run ends); stderr by default.
    std::function<void(const std::string&)> report;

    /// Frames the bot waits before its first look, so the scene has started.
    static constexpr int kFirstLook = 6;

private:
    void Enter(std::size_t phase);
    engine::ScriptStep FramesStep();
    void GiveUp(const std::string& why);
    void AfterAuction();
    bool GoalReached(const AutoplayProgress& p) const;
    std::string ProgressLine(const AutoplayProgress& p) const;

    AutoplayGoal goal_;
    BotContext context_;
    /// The menu, then the round of an auction; the round starts again after the last phase.
    std::vector<std::unique_ptr<BotPhase>> phases_;
    std::size_t current_ = 0;
    double phaseStart_ = 0.0;
    double start_ = 0.0;
    bool started_ = false;
    bool finished_ = false;
    bool goalReached_ = false;
    std::optional<std::string> failure_;
    int stepsMade_ = 0;
};

}  // namespace bidtown
