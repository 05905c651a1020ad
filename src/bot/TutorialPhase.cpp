/*
 * Plays a fixed list of bot phases in order as if they were one phase. The constructor builds the
 * list once, and Begin sets current_ past its end to mark that no stage plays yet. Act waits for
 * the hand, enters stage 0, then hands its calls to the current stage and moves on when that one
 * is done.
 */
#include "src/bot/TutorialPhase.h"

#include "engine/platform/NumberText.h"
#include "engine/time/Time.h"
#include "src/bot/AreaChoicePhase.h"
#include "src/bot/BidPhase.h"
#include "src/bot/BoardTruckPhase.h"
#include "src/bot/BotView.h"
#include "src/bot/CarryPhase.h"
#include "src/bot/ResultPhase.h"
#include "src/bot/SellPhase.h"
#include "src/bot/TutorialClosingPhase.h"
#include "src/bot/TutorialDrivePhase.h"
#include "src/bot/TutorialWalkLookPhase.h"
#include "src/bot/WalkToStartPhase.h"

namespace bidtown {

namespace {

/// The tutorial's hand, pointing at the control to use.
constexpr const char* kHand = "TutorialHand";

}  // namespace

TutorialPhase::TutorialPhase() {
    auto add = [this](std::unique_ptr<BotPhase> phase, const char* until = nullptr) {
        // Patience is read before the move below, which leaves `phase` null.
        patience_ += phase->Patience();
        stages_.push_back({std::move(phase), until});
    };
    add(std::make_unique<AreaChoicePhase>());
    add(std::make_unique<TutorialWalkLookPhase>());
    add(std::make_unique<BoardTruckPhase>());
    add(std::make_unique<TutorialDrivePhase>("to the first area"));
    add(std::make_unique<WalkToStartPhase>());
    add(std::make_unique<BidPhase>(true));
    add(std::make_unique<ResultPhase>(false));
    add(std::make_unique<CarryPhase>());
    add(std::make_unique<BoardTruckPhase>(true));
    add(std::make_unique<TutorialDrivePhase>("to the pawn shop"));
    add(std::make_unique<SellPhase>(), "tutorialCompletedScreen");
    add(std::make_unique<TutorialClosingPhase>());
    // The wait for the hand comes before the first stage, so the total has to cover it too.
    patience_ += kHandWait;
}

TutorialPhase::~TutorialPhase() = default;

std::string TutorialPhase::Name() const {
    return current_ < stages_.size() ? "tutorial: " + stages_[current_].phase->Name() : "tutorial";
}

std::string TutorialPhase::Seen() const {
    // Once Act has given up, its stored reason wins over the stage's live view.
    if (why_) return *why_;
    return current_ < stages_.size() ? stages_[current_].phase->Seen() : "looking for the tutorial's hand";
}

int TutorialPhase::LookEvery() const { return current_ < stages_.size() ? stages_[current_].phase->LookEvery() : 6; }

void TutorialPhase::Begin(BotContext&) {
    current_ = stages_.size();
    begunAt_ = engine::Time::time();
    why_.reset();
}

void TutorialPhase::Enter(std::size_t stage, BotContext& bot) {
    current_ = stage;
    // The clock restarts here, so time spent in earlier stages does not count against this one.
    stageAt_ = engine::Time::time();
    if (current_ < stages_.size()) stages_[current_].phase->Begin(bot);
}

PhaseStatus TutorialPhase::Act(BotContext& bot, BotSteps& steps) {
    const double now = engine::Time::time();
    // When the hand shows, control falls through and stage 0 acts in this same call. Begun at
    // 10.0, the search still goes on at 11.0 and is skipped at 11.1.
    if (bot.tutorial != TutorialRun::Playing) {
        if (BotView::Shown(kHand)) {
            bot.tutorial = TutorialRun::Playing;
            Enter(0, bot);
        } else if (now - begunAt_ > kHandWait) {
            bot.tutorial = TutorialRun::Skipped;
            return PhaseStatus::Done;
        } else {
            return PhaseStatus::Going;
        }
    }
    Stage& stage = stages_[current_];
    // Checked before the stage acts, so an overdue stage gives up even if it could finish in this
    // call.
    if (now - stageAt_ > stage.phase->Patience()) {
        why_ = "no headway in " + engine::NumberText::Format(static_cast<float>(stage.phase->Patience())) +
               " s of game time; saw: " + stage.phase->Seen();
        return PhaseStatus::GaveUp;
    }
    const PhaseStatus status =
        stage.until && BotView::Shown(stage.until) ? PhaseStatus::Done : stage.phase->Act(bot, steps);
    if (status != PhaseStatus::Done) return status;
    if (current_ + 1 == stages_.size()) {
        bot.tutorial = TutorialRun::Done;
        return PhaseStatus::Done;
    }
    // The next stage begins now but first acts on the next call.
    Enter(current_ + 1, bot);
    return PhaseStatus::Going;
}

}  // namespace bidtown
