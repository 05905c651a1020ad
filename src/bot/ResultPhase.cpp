/*
 * Gets the bot past an auction's result, deciding on each look from what the screen shows. Begin
 * clears the state; Act then records win or loss once, taps the panel away, sits out a possible
 * level-up panel and ends when the HUD is back.
 */
#include "src/bot/ResultPhase.h"

#include "engine/time/Time.h"
#include "src/bot/BotView.h"

namespace bidtown {

namespace {

/// How long the bot waits for a level-up panel after closing the result, game seconds: the
/// experience fly-up runs first.
constexpr double kLevelUpWait = 3.0;

}  // namespace

void ResultPhase::Begin(BotContext&) {
    counted_ = false;
    closedAt_ = -1.0;
    seen_ = "no result panel yet";
}

PhaseStatus ResultPhase::Act(BotContext& bot, BotSteps& steps) {
    if (BotView::Pressable("LevelUpCloseBtn")) {
        seen_ = "the level-up panel";
        steps.Add("tap LevelUpCloseBtn");
        return PhaseStatus::Going;
    }
    if (BotView::Shown("auctionFinsihPanelUI")) {
        // The panel can stay up over several looks, so the flag keeps one auction from being
        // counted twice. lastWon is set even when counts_ is off.
        if (!counted_) {
            const bool won = BotView::Picture("auctionFinishPanelHeaderImg") == std::string(kWonPicture);
            if (counts_) {
                ++bot.auctions;
                ++(won ? bot.won : bot.lost);
            }
            bot.lastWon = won;
            counted_ = true;
        }
        seen_ = "the result panel";
        if (BotView::Pressable("AuctionFinishCloseBtn")) steps.Add("tap AuctionFinishCloseBtn");
        return PhaseStatus::Going;
    }
    if (!counted_) return PhaseStatus::Going;
    // Set on the first look without the panel, then kept: gone at 100.0, the phase can end from
    // 103.0.
    if (closedAt_ < 0.0) closedAt_ = engine::Time::time();
    const bool levelUp = BotView::Shown("playerLevelupPanelGO");
    seen_ = levelUp ? "the level-up panel, not pressable" : "waiting for the HUD after the result";
    const bool hudBack = BotView::Pressable(counts_ ? "auctionsBtn" : "MoveJoystick");
    if (!levelUp && engine::Time::time() - closedAt_ >= kLevelUpWait && hudBack) return PhaseStatus::Done;
    return PhaseStatus::Going;
}

}  // namespace bidtown
