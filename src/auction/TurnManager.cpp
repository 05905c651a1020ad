/*
 * Runs the auction's turns and settles its result. StartPlayerTurn lets the bidder at
 * currentBidderIndex act and starts SetBidTimer; when the time runs out, EndBidderTurn hands over
 * to AdvanceTurn, which begins the next turn or ends the auction. turnTimer marks a turn in
 * progress and must be empty before another can start. The player bids outside this cycle, and
 * such a bid refills the countdown through onNextTurn. EndAuction settles and saves the outcome,
 * and its routine later shows the finish panel and removes the bidders.
 */
#include "src/auction/TurnManager.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/PanelGroup.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AIHandler.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/PlayerLevelManager.h"
#include "src/game/PrefManager.h"
#include "src/player/ItemHighlighter.h"
#include "src/tutorial/InstructionManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using engine::Log;

namespace {

bool TutorialCompleted() { return PrefManager::IsTutorialCompleted() != 0; }

const char* BoolText(bool value) { return value ? "True" : "False"; }

void ShowTimer(float timerValue, float shown) {
    if (UIManager* ui = UIManager::Instance()) ui->UpdateTimerView(timerValue, shown);
}

void SetInstructionBarAlpha(float alpha) {
    UIManager* ui = UIManager::Instance();
    if (ui && ui->instructionBarCVG) ui->instructionBarCVG->SetAlpha(alpha);
}

}  // namespace

// The player is expected in slot 1. A shorter list, an empty slot or another kind of bidder there
// gives null, so callers have to check.
PlayerBidder* TurnManager::Player() const {
    return bidders.size() > 1 ? dynamic_cast<PlayerBidder*>(bidders[1].Get()) : nullptr;
}

void TurnManager::Start() {
    faderDestroyed = false;
    bidBtnOverlaySet = false;
    onNextTurn.Add(this, &TurnManager::ResetTimerAtNextTurn);
}

void TurnManager::OnDestroy() { onNextTurn.Remove(this, &TurnManager::ResetTimerAtNextTurn); }

// Begins the turn of whichever bidder holds the current index. The player's slot is passed over
// except in the final turn, since the player can bid during the computers' turns.
void TurnManager::StartPlayerTurn() {
    if (turnTimer) {
        Log::Info("Turn is already in progress!");
        return;
    }
    if (currentBidderIndex < 0 || currentBidderIndex >= static_cast<int>(bidders.size()) ||
        !bidders[currentBidderIndex]) {
        Log::Warning("No bidder at turn index " + std::to_string(currentBidderIndex));
        return;
    }
    Bidder* bidder = bidders[currentBidderIndex].Get();
    SetPlayerBiddingPanelStatus();
    // Asked even when a final turn makes the answer irrelevant: for the player the call also
    // refreshes currentHighestBid, which TakeTurn reads.
    const bool canBid = bidder->CanBid();
    Log::Info("currentBidder: " + bidder->name() + " and currentBidder can bid: " + BoolText(canBid));
    const bool isComputer = dynamic_cast<PlayerBidder*>(bidder) == nullptr;
    if ((isComputer && canBid) || playerIsHavingFinalTurn) {
        bidder->TakeTurn();
        turnTimer = StartRoutine(SetBidTimer());
        return;
    }
    Log::Info("Skipping Turn!");
    AdvanceTurn();
}

// SetBidTimer polls this once a frame before it takes off a second, so a hold freezes the
// countdown between seconds; a second already being waited out still completes.
bool TurnManager::HoldsTimer() const {
    if (stopTimerForTesting) return true;
    GameManager* director = GameManager::Instance();
    if (director && director->IsNotAuctionStarted) return true;
    // Past the tutorial its manager is absent, and looking for it searches the whole scene.
    if (!TutorialCompleted()) {
        const TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial && tutorial->hasPlayerNotBidInTutorial) return true;
    }
    if (director && director->IsAlertPanelActive) {
        Log::Info("IsAlertPanelActive: True");
        return true;
    }
    return false;
}

engine::Routine TurnManager::SetBidTimer() {
    // One pass per second of the turn; the loop stands for the countdown restarting itself.
    while (true) {
        ShowTimer(timerValue, timeValueToDisplay);
        while (HoldsTimer()) co_await engine::NextFrame();
        // Taken off before the wait, so a refill that arrives during the wait is kept whole and
        // not shortened by this second.
        timerValue -= 1.0f;
        co_await engine::WaitSeconds(1.0f);
        // A fraction left over, such as 0.5, is shown as 1. Right after a refill timerValue equals
        // initialTimerValue, neither case applies, and the display keeps the 10 that
        // ResetTimerValues gave it.
        if (timerValue > 0.05f && timerValue < 1.0f) timeValueToDisplay = 1.0f;
        else if (timerValue < initialTimerValue) timeValueToDisplay = timerValue;
        // An emptied handle means the turn is over, so the routine leaves before it can end
        // another one. The test comes after a wait, by which time StartPlayerTurn has stored the
        // handle.
        if (!turnTimer) co_return;
        // Counting in whole seconds, the sound plays at 3, 2 and 1 and not at 0.
        if (timeValueToDisplay >= 1.0f && timeValueToDisplay <= 3.9f) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayTimerSound();
            if (!TutorialCompleted() && !HasPlayerPlaceBid) {
                ShowTimer(timerValue, timeValueToDisplay);
                currentHighestBid = PlaceBidOnGroupCommand::PublishedBid();
                SoundManager* sound = SoundManager::Instance();
                // This wait comes on top of the second above, so the last seconds of a tutorial
                // turn last longer by the clip's length.
                co_await engine::WaitSeconds(sound ? sound->GetAuidioClipLength(SoundManager::TimerSlot) : 0.0f);
                // The choice between prompting the player and removing the pointer is made once;
                // later passes just let a frame go by.
                if (bidBtnOverlaySet) {
                    co_await engine::NextFrame();
                } else {
                    bidBtnOverlaySet = true;
                    PlayerBidder* player = Player();
                    if (player && player->currentBidAmount < currentHighestBid) {
                        if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetTutorialOverlayPlaceBidBtn();
                    } else if (!faderDestroyed) {
                        faderDestroyed = true;
                        if (auctionManager) auctionManager->DestroyTutorialFaderBidButtom();
                    }
                }
            }
        }
        if (timerValue <= 0.0f) {
            ResetTimerValues();
            AIBidAmountTxtCanvasAlpha();
            EndBidderTurn();  // stops this routine; nothing of it may run after
            co_return;
        }
    }
}

void TurnManager::ResetTimerValues() {
    timeValueToDisplay = 10.0f;
    timerValue = initialTimerValue;
}

void TurnManager::EndBidderTurn() {
    ResetTimerValues();
    if (turnTimer) {
        StopRoutine(turnTimer);
        // The handle must be empty before AdvanceTurn below, or StartPlayerTurn would take the old
        // turn as still running and return.
        turnTimer.Reset();
        AIBidAmountTxtCanvasAlpha();
        ResetTimerValues();
        ShowTimer(timerValue, timeValueToDisplay);
    }
    AdvanceTurn();
}

void TurnManager::AdvanceTurn() {
    if (bidders.empty()) return;
    // Wraps round: with four bidders, index 3 is followed by 0. The index moves before the check
    // because AllBiddersMaxedOut may force the final turn and set it to the player's slot.
    // StartPlayerTurn comes back here for a skipped bidder, and this goes on only while a computer
    // can bid or a final turn was forced.
    currentBidderIndex = (currentBidderIndex + 1) % static_cast<int>(bidders.size());
    if (AllBiddersMaxedOut()) EndAuction();
    else StartPlayerTurn();
}

// The running routine is not restarted; its next pass simply counts on from the full value.
void TurnManager::ResetTimerAtNextTurn() { ResetTimerValues(); }

// More than a query: it raises onOutOfBid for the computers found unable to bid, and may start the
// player's final turn, answering false so that AdvanceTurn plays it. playerNotLastTurn is set when
// a computer can still bid and cleared by the final turn, so another final turn needs a computer
// able to bid in between.
bool TurnManager::AllBiddersMaxedOut() {
    for (const auto& ref : bidders) {
        Bidder* bidder = ref.Get();
        if (!bidder || dynamic_cast<PlayerBidder*>(bidder)) continue;
        if (bidder->CanBid()) {
            playerNotLastTurn = true;
            return false;
        }
        AIHandler::onOutOfBid.Raise(1.0f);
    }
    PlayerBidder* player = Player();
    if (playerNotLastTurn && player && player->CanBid()) {
        Log::Info("1--Starting ForcePlayerFinalTurn");
        ForcePlayerFinalTurn();
        return false;
    }
    return true;
}

void TurnManager::ForcePlayerFinalTurn() {
    int index = -1;
    for (int i = 0; i < static_cast<int>(bidders.size()); ++i)
        if (dynamic_cast<PlayerBidder*>(bidders[i].Get())) {
            index = i;
            break;
        }
    if (index < 0 || !playerNotLastTurn) return;
    currentBidderIndex = index;
    // Set before TakeTurn and kept afterwards: StartPlayerTurn needs it to give the player's slot
    // a countdown instead of skipping it, and PlacePlayerBid needs it to leave out its own
    // TakeTurn.
    playerIsHavingFinalTurn = true;
    Log::Info("2--ForcePlayerFinalTurn() called: Forcing player's final turn.");
    bidders[index]->TakeTurn();
    playerNotLastTurn = false;
    currentBidderIndex = 1;
}

void TurnManager::EndAuction() {
    // The end reaches the save file in one write (the unit settled, won or lost, and no longer
    // pending, with what the store takes from the end) and the store right after it: a kill
    // between the two leaves the save file ahead of a store that still says "selected", and the
    // next start gives the store what it missed (AuctionEndCatchUp).
    AuctionDataManager* save = AuctionDataManager::Instance();
    if (save) save->HoldWrites();
    // Cash and XP have to be read before the result routine starts, because that routine pays for
    // the lot and raises the XP event within the StartRoutine call.
    const int cashBefore = PrefManager::TotalCash();
    const int xpBefore = PrefManager::PlayerCurrentXP();
    AIHandler::onOutOfBid.Raise(0.0f);
    AuctionIsCompleted = true;
    SetInstructionBarAlpha(1.0f);
    turnTimer.Reset();
    GameManager* director = GameManager::Instance();
    if (director) director->ResetSelectedAreaStatus();
    UIManager* ui = UIManager::Instance();
    if (ui && ui->biddingScreenUI) ui->biddingScreenUI->SetActive(false);
    // Runs up to its first wait here: the winner settled, the lot paid for, the XP added.
    StartRoutine(BidderResultPanelWithDelay());
    const int itemGroup = director ? director->itemGroupNumGlobal : 0;
    PrefManager::SetUsedItemGroupNumber(itemGroup);
    if (TutorialCompleted() && ui && ui->alertIcon) ui->alertIcon->SetActive(true);
    if (auctionManager) auctionManager->auctionUnitsNotCompleted.clear();
    const int area = PrefManager::SelectedAuctionAreaNumberPref();
    if (save) {
        const int unit = director ? director->currentAuctionUnitNumber : 0;
        save->SaveAuctionData(area, unit, itemGroup, true);
        if (auctionManager) auctionManager->LetGoOfEarlierItems(area, unit);
        // A lost unit moves on to the lost ones in the same write, not a frame later.
        if (auctionManager) auctionManager->SaveLostUnit();
        // What the end took, not what was bid: a payment the cash could not cover, or XP past
        // the last level, took nothing.
        PlayerBidder* player = Player();
        // Cash of 500 before and 380 after records 120 spent. The lower bound of 0 keeps a rise in
        // cash or a drop in XP from being recorded as a negative amount.
        save->SaveAuctionEnd({area, unit, player && player->HasWonBid(), std::max(cashBefore - PrefManager::TotalCash(), 0),
                              std::max(PrefManager::PlayerCurrentXP() - xpBefore, 0), itemGroup});
        save->ReleaseWrites();
    }
    engine::PlayerPrefs::Save();
    if (director) {
        director->DestroyConfettiEffectDelay(5.0f);
        director->SetAuctionAreaaIndicatorsActiveStatus(false, true, area);
    }
}

engine::Routine TurnManager::BidderResultPanelWithDelay() {
    SoundManager* sound = SoundManager::Instance();
    const float endSoundLength = sound ? sound->GetAuidioClipLength(SoundManager::AuctionEndSlot) : 0.0f;
    if (sound) sound->PlayAuctionEndSound();
    // Comes before the HasWonBid test, which depends on the winner being settled.
    if (auctionManager) auctionManager->SetBidWinner(bidders);
    PlayerBidder* player = Player();
    if (player && player->HasWonBid()) {
        if (GameManager* director = GameManager::Instance()) director->SpawnConfettiEffect();
        PayForWonLot(Bidder::WholeDollars(player->currentBidAmount));
        ActivateItemsHighlighter();
        SetAuctionWonCounter(PrefManager::SelectedAuctionAreaNumberPref());
        PlayerLevelManager::onAuctionEnded.Raise(10);
        if (GameManager* director = GameManager::Instance()) director->ShouldShowXpTweenAnim = true;
        if (TutorialCompleted()) InstructionManager::onGeneralInstructionNextStep.Raise(5, false);
        else TutorialManager::onTutorialNextStep.Raise(0, true);
    } else {
        RemovesAuctionItems();
        // Nothing is left to do at this unit: the bar tells the player to choose the next
        // auction instead of still asking for a bid.
        if (TutorialCompleted()) InstructionManager::onGeneralInstructionNextStep.Raise(0, false);
    }
    // Everything above runs inside EndAuction's held write. A settlement step moved below this
    // wait would miss both that write and the cash and XP differences taken there. With a clip of
    // 3 seconds the panel appears after 5; without a sound manager, after 2.
    co_await engine::WaitSeconds(endSoundLength + 2.0f);
    if (UIManager* ui = UIManager::Instance()) ui->SetAuctionFinsihPanelView();
    Invoke(&TurnManager::DelayDestroyBidders, 0.98f);
}

void TurnManager::PayForWonLot(int amount) {
    lastLotPrice = amount;
    // A lot won for nothing (a zero-value lot) has nothing to pay.
    if (amount <= 0) return;
    // Holds the amount by value, so it stays valid if the director calls it after this method has
    // returned.
    auto deduct = [amount] {
        if (EconomyManager* economy = EconomyManager::Instance()) economy->DeductCash(amount);
        else Log::Error("No cash manager: the won lot's price " + std::to_string(amount) + " was not paid");
    };
    // The busy flag guards only the fly-up: while one runs, the price is still paid, unanimated.
    if (GameManager* director = GameManager::Instance()) director->MoveCashWithUpdateAnim(false, amount, deduct);
    else deduct();
}

void TurnManager::DelayDestroyBidders() {
    if (GameManager* director = GameManager::Instance())
        if (director->playerModelClone) engine::Destroy(director->playerModelClone.Get());
    RemoveBidders();
    // While this is true, StartPlayerTurn gives a turn to any bidder whether it can bid or not, so
    // it must be cleared before another auction.
    playerIsHavingFinalTurn = false;
}

void TurnManager::RemoveBidders() {
    if (GameManager* director = GameManager::Instance()) {
        // Destroys each computer's whole game object, not just the handler; references that are
        // already empty are passed over.
        for (auto& handler : director->aiHandlers)
            if (handler) engine::Destroy(handler->gameObject());
        director->aiHandlers.clear();
        if (director->auctionHolderCharacterClone) engine::Destroy(director->auctionHolderCharacterClone.Get());
    }
    if (UIManager* ui = UIManager::Instance()) {
        for (auto& row : ui->opponentsPanelUIGOs)
            if (row) engine::Destroy(row.Get());
        ui->opponentsPanelUIGOs.clear();
    }
    // With the list empty, Player() gives null and AdvanceTurn returns at once, so no further turn
    // can start.
    bidders.clear();
}

void TurnManager::SetPlayerBiddingPanelStatus() {
    PlayerBidder* player = Player();
    if (!player) return;
    // Equal amounts mean the player holds the highest bid: 110 against a published 110 is not
    // behind, against 120 it is.
    const bool behind = player->currentBidAmount < PlaceBidOnGroupCommand::PublishedBid();
    if (UIManager* ui = UIManager::Instance()) ui->ShowPlayerBiddingPanel(behind);
}

// Makes the computers' bid labels transparent when a turn's time is up, so an amount does not stay
// on view into the next turn.
void TurnManager::AIBidAmountTxtCanvasAlpha() {
    GameManager* director = GameManager::Instance();
    if (!director) return;
    for (auto& handler : director->aiHandlers)
        if (handler && handler->aiBidAmountCanvasGroup) handler->aiBidAmountCanvasGroup->SetAlpha(0.0f);
}

void TurnManager::ActivateItemsHighlighter() {
    if (!auctionManager || !auctionManager->auctionGroup) return;
    for (const auto& item : auctionManager->auctionGroup->AuctionItems())
        if (item) ItemHighlighter::EnableItemHighlight(item.Get());
}

void TurnManager::RemovesAuctionItems() {
    if (auctionManager && auctionManager->auctionGroup) auctionManager->auctionGroup->RemoveItem();
}

// Areas are numbered from 0 here and from 1 in the stored counters, so area 0 raises the first
// counter. An area outside 0 to 2 changes nothing.
void TurnManager::SetAuctionWonCounter(int selectionAuctionArea) {
    switch (selectionAuctionArea) {
        case 0: PrefManager::SetAuctionArea1WonUnitNumbers(PrefManager::AuctionArea1WonUnitNumbers() + 1); break;
        case 1: PrefManager::SetAuctionArea2WonUnitNumbers(PrefManager::AuctionArea2WonUnitNumbers() + 1); break;
        case 2: PrefManager::SetAuctionArea3WonUnitNumbers(PrefManager::AuctionArea3WonUnitNumbers() + 1); break;
        default: break;
    }
}

}  // namespace bidtown
