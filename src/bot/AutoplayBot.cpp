/*
 * Plays the game by running one phase at a time and turning what that phase asks for into script
 * steps. Each call of NextSteps checks the time goal and the phase's patience, lets the phase act,
 * moves on if it is done, and hands over the parsed steps. The phases share the bot's context, and
 * the same phase objects serve every round. Once finished_ is set, no call adds steps again.
 */
#include "src/bot/AutoplayBot.h"

#include <iostream>

#include "engine/platform/NumberText.h"
#include "engine/script/ScriptParser.h"
#include "engine/time/Time.h"
#include "src/bot/AreaChoicePhase.h"
#include "src/bot/BidPhase.h"
#include "src/bot/BoardTruckPhase.h"
#include "src/bot/BotView.h"
#include "src/bot/CarryPhase.h"
#include "src/bot/DrivePhase.h"
#include "src/bot/MenuPhase.h"
#include "src/bot/ResultPhase.h"
#include "src/bot/SellPhase.h"
#include "src/bot/TutorialPhase.h"
#include "src/bot/WalkToStartPhase.h"

namespace bidtown {

namespace {

/// The round starts again here, after the menu and the tutorial.
constexpr std::size_t kFirstRoundPhase = 2;

// Cuts off fractions and keeps minutes running past an hour: 125.9 gives "2:05", 3725 gives
// "62:05".
std::string Clock(double seconds) {
    const int s = static_cast<int>(seconds);
    return std::to_string(s / 60) + ":" + (s % 60 < 10 ? "0" : "") + std::to_string(s % 60);
}

}  // namespace

// The push order is the order of play, and kFirstRoundPhase is an index into it: a phase put in
// before AreaChoicePhase has to move that constant too.
AutoplayBot::AutoplayBot(AutoplayGoal goal, std::uint64_t seed) : goal_(goal) {
    context_.dice.seed(static_cast<std::mt19937::result_type>(seed));
    report = [](const std::string& line) { std::cerr << line << "\n"; };
    phases_.push_back(std::make_unique<MenuPhase>());
    phases_.push_back(std::make_unique<TutorialPhase>());
    phases_.push_back(std::make_unique<AreaChoicePhase>());
    phases_.push_back(std::make_unique<BoardTruckPhase>());
    phases_.push_back(std::make_unique<DrivePhase>());
    phases_.push_back(std::make_unique<WalkToStartPhase>());
    phases_.push_back(std::make_unique<BidPhase>());
    phases_.push_back(std::make_unique<ResultPhase>());
    phases_.push_back(std::make_unique<CarryPhase>());
    // A second instance with its own state, bound for the shop; after a lost auction it reports
    // Done on its first look.
    phases_.push_back(std::make_unique<BoardTruckPhase>(true));
    phases_.push_back(std::make_unique<DrivePhase>(true));
    phases_.push_back(std::make_unique<SellPhase>());
}

AutoplayBot::~AutoplayBot() = default;

void AutoplayBot::NextSteps(std::vector<engine::ScriptStep>& steps) {
    if (finished_) return;
    if (!started_) {
        // The scene's components start in its first frame; nothing on screen works before.
        started_ = true;
        start_ = engine::Time::time();
        Enter(0);
        steps.push_back(FramesStep());
        return;
    }
    // Checked on each call, so time can run out in mid-auction, while the auction and level goals
    // are tested only at the end of a round.
    if (goal_.seconds > 0.0 && engine::Time::time() - start_ >= goal_.seconds) {
        goalReached_ = true;
        finished_ = true;
        report(ProgressLine(Progress()) + " (time is up)");
        return;
    }
    BotPhase& phase = *phases_[current_];
    // Patience runs from Enter, not from the last sign of progress, so it has to cover the whole
    // phase.
    if (engine::Time::time() - phaseStart_ > phase.Patience()) {
        GiveUp("no headway in " + engine::NumberText::Format(static_cast<float>(phase.Patience())) + " s of game time");
        return;
    }
    BotSteps wanted;
    const PhaseStatus status = phase.Act(context_, wanted);
    if (status == PhaseStatus::GaveUp) {
        GiveUp("it cannot go on");
        return;
    }
    if (status == PhaseStatus::Done) {
        // True only on leaving the phase just before the round, so this is reported once per run.
        if (context_.tutorial == TutorialRun::Done && current_ + 1 == kFirstRoundPhase)
            report(ProgressLine(Progress()) + " (the tutorial is done)");
        // With twelve phases the last has index 11; from there play returns to index 2, not to the
        // menu.
        const bool roundEnds = current_ + 1 == phases_.size();
        if (roundEnds) AfterAuction();
        if (finished_) return;
        Enter(roundEnds ? kFirstRoundPhase : current_ + 1);
    }
    // Enter may have changed current_ by now, so the wait before the next look is the new phase's.
    wanted.Frames(phases_[current_]->LookEvery());
    std::string text;
    for (const std::string& line : wanted.lines()) text += line + "\n";
    engine::Script script;
    engine::ScriptError error;
    // The whole batch is parsed before a step is handed over, so one bad line means none of them
    // run.
    if (!engine::ScriptParser::Parse(text, script, error)) {
        GiveUp("it made a step the harness cannot read: " + error.Describe());
        return;
    }
    for (engine::ScriptStep& step : script.steps) {
        // Failures name the bot's step by its number in the whole run.
        step.line = ++stepsMade_;
        steps.push_back(std::move(step));
    }
}

// Built by hand instead of parsed, yet it counts in stepsMade_, which makes it step 1 of the run.
engine::ScriptStep AutoplayBot::FramesStep() {
    engine::ScriptStep step;
    step.kind = engine::ScriptStep::Kind::Frames;
    step.frames = kFirstLook;
    step.line = ++stepsMade_;
    step.text = "frames " + std::to_string(kFirstLook);
    return step;
}

// The patience clock restarts before Begin, where a phase must clear whatever it kept from the
// previous round.
void AutoplayBot::Enter(std::size_t phase) {
    current_ = phase;
    phaseStart_ = engine::Time::time();
    phases_[current_]->Begin(context_);
}

// Only records the failure and ends the run; the caller has to return by itself. goalReached_
// stays false.
void AutoplayBot::GiveUp(const std::string& why) {
    const BotPhase& phase = *phases_[current_];
    failure_ = "phase '" + phase.Name() + "': " + why + "; saw: " + phase.Seen();
    finished_ = true;
    report("autoplay: stuck: " + *failure_);
}

// Runs once the selling phases are through, for lost auctions too, so the cash and level read here
// include any sale.
void AutoplayBot::AfterAuction() {
    const AutoplayProgress p = Progress();
    report(ProgressLine(p));
    if (GoalReached(p)) {
        goalReached_ = true;
        finished_ = true;
    }
}

// Either limit is enough. A level that cannot be read counts as not reached.
bool AutoplayBot::GoalReached(const AutoplayProgress& p) const {
    if (goal_.auctions > 0 && p.auctions >= goal_.auctions) return true;
    return goal_.untilLevel > 0 && p.level && *p.level >= goal_.untilLevel;
}

// The counts come from the context, but cash and level are read off the screen at the moment of
// the call and stay empty when unreadable.
AutoplayProgress AutoplayBot::Progress() const {
    AutoplayProgress p;
    p.auctions = context_.auctions;
    p.won = context_.won;
    p.lost = context_.lost;
    p.tutorial = context_.tutorial;
    if (std::optional<long long> cash = BotView::Whole("cashAmountTxt")) p.cash = static_cast<int>(*cash);
    if (std::optional<long long> level = BotView::Whole("playerLevelNumberTxt")) p.level = static_cast<int>(*level);
    p.gameSeconds = started_ ? engine::Time::time() - start_ : 0.0;
    return p;
}

std::string AutoplayBot::PhaseName() const { return phases_[current_]->Name(); }

std::string AutoplayBot::ProgressLine(const AutoplayProgress& p) const {
    return "autoplay: " + std::to_string(p.auctions) + " auctions (" + std::to_string(p.won) + " won, " +
           std::to_string(p.lost) + " lost), cash " + (p.cash ? std::to_string(*p.cash) : std::string("?")) + ", level " +
           (p.level ? std::to_string(*p.level) : std::string("?")) + ", game time " + Clock(p.gameSeconds);
}

}  // namespace bidtown
