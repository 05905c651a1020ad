#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/bot/BotPhase.h"

namespace bidtown {

/// The tutorial, played as a new player plays it, after the menu: the bot knows the tutorial is
/// on by the hand that points at the auctions button when the town comes up, and then follows
/// it stage by stage, mostly with the round's own phases (choose area 1, board the truck, walk to
/// the start point, bid, read the result, carry the lot, sell), and with phases of its own where
/// the tutorial asks for something else: push its stick and look around, follow its arrows on
/// the road, press continue on its closing screen. Without the hand (the store is past the
/// tutorial) it is done at once. Each stage has the patience of its phase.
class TutorialPhase : public BotPhase {
public:
    TutorialPhase();
    ~TutorialPhase() override;

    /// "tutorial: carry" while a stage plays.
    std::string Name() const override;
    void Begin(BotContext& bot) override;
    PhaseStatus Act(BotContext& bot, BotSteps& steps) override;
    std::string Seen() const override;
    /// Every stage's patience together: each stage watches its own.
    double Patience() const override { return patience_; }
    int LookEvery() const override;

    /// How long the bot looks for the tutorial's hand when the town comes up, game seconds.
    static constexpr double kHandWait = 1.0;

private:
    /// A stage: a phase, played until it is done or until `until` shows (the selling goes on
    /// until the closing screen comes up; the tutorial's end takes over from there).
    struct Stage {
        std::unique_ptr<BotPhase> phase;
        const char* until = nullptr;
    };
    void Enter(std::size_t stage, BotContext& bot);

    std::vector<Stage> stages_;
    /// The stage playing, or stages_.size() before the tutorial is seen.
    std::size_t current_ = 0;
    double begunAt_ = 0.0;
    double stageAt_ = 0.0;
    double patience_ = 0.0;
    /// Why the tutorial cannot go on, once a stage has run out of patience.
    std::optional<std::string> why_;
};

}  // namespace bidtown
