/*
 * Keeps the player's proposed bid within its window and turns it into a published bid. The
 * proposal and the increment live on the AuctionManager passed in, while the highest bid is read
 * back from its label each time. PlacePlayerBid checks the cash, resets the proposal, publishes it
 * and raises onPlayerBid, in that order.
 */
#include "src/auction/PlayerBidding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "src/audio/SoundManager.h"
#include "src/auction/AuctionManager.h"
#include "src/auction/PlaceBidOnGroupCommand.h"
#include "src/auction/PlayerBidder.h"
#include "src/auction/TurnManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/GameManager.h"
#include "src/game/Money.h"
#include "src/game/PrefManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

namespace {

bool TutorialCompleted() { return PrefManager::IsTutorialCompleted() != 0; }

}  // namespace

void PlayerBidding::ShowProposal(const AuctionManager& auction) {
    if (UIManager* ui = UIManager::Instance()) ui->UpdatePlayerBidingAmountTxt(auction.bidAmount, auction.bidIncrement);
}

void PlayerBidding::SetPlayerBid(AuctionManager& auction, bool isIncreasingBid) {
    const float highest = PlaceBidOnGroupCommand::PublishedBid();
    const int step = auction.bidIncrementThreshold;
    if (isIncreasingBid) {
        auction.bidIncrement = std::min(auction.bidIncrement + step, auction.playerMaxBidIncrementAmount);
        // With a highest bid of 100, a maximum of 50 and a step of 10, a proposal of 145 becomes
        // 150, not 155.
        auction.bidAmount = Money::Cents(std::min(auction.bidAmount + step, highest + auction.playerMaxBidIncrementAmount));
    } else {
        auction.bidIncrement = std::max(auction.bidIncrement - step, auction.playerMinBidIncrementAmount);
        auction.bidAmount = Money::Cents(std::max(auction.bidAmount - step, highest + auction.playerMinBidIncrementAmount));
    }
    ShowProposal(auction);
}

void PlayerBidding::ResetProposal(AuctionManager& auction) {
    auction.bidIncrement = auction.playerMinBidIncrementAmount;
    auction.bidAmount = Money::Cents(PlaceBidOnGroupCommand::PublishedBid() + auction.bidIncrementThreshold);
    ShowProposal(auction);
}

void PlayerBidding::OpenNotEnoughCashAlert() {
    // TurnManager::HoldsTimer reads this flag, so the countdown stands still while the alert is
    // marked active.
    if (GameManager* director = GameManager::Instance()) director->IsAlertPanelActive = true;
    UIManager* ui = UIManager::Instance();
    if (ui) ui->eventPanelisActive = true;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAlertSound();
    if (ui && ui->navHudCanvasGO) ui->navHudCanvasGO->SetActive(false);
    if (ui && ui->alertPanelNotEnoughMoneyGO) ui->alertPanelNotEnoughMoneyGO->SetActive(true);
    engine::Log::Info("Not Enough Cash so cannot bid");
}

void PlayerBidding::PlacePlayerBid(AuctionManager& auction) {
    TurnManager* turns = TurnManager::Instance();
    PlayerBidder* player = turns ? turns->Player() : nullptr;
    if (!player) {
        engine::Log::Warning("PlacePlayerBid: no auction is running");
        return;
    }
    const int cash = PrefManager::TotalCash();
    // Cash is whole dollars but the proposal may carry cents: 100 covers a proposal of 100, not
    // one of 100.50.
    if (auction.bidAmount > static_cast<float>(cash)) {
        OpenNotEnoughCashAlert();
        return;
    }
    const bool finalTurn = turns->PlayerIsHavingFinalTurn();
    // A final turn has already been taken by the turn cycle. Otherwise this must come before
    // HasPlayerPlaceBid is set below, because TakeTurn clears it.
    if (!finalTurn) player->TakeTurn();
    ResetProposal(auction);
    turns->HasPlayerPlaceBid = true;
    auction.PlaceBidCommand(auction.auctionGroup.Get(), auction.bidAmount);
    auction.bidIncrement = auction.playerMinBidIncrementAmount;
    // Has to be stored before the event is raised: the handler puts this amount on the label, and
    // the panel check below compares it with the published bid.
    player->currentBidAmount = auction.bidAmount;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPlayerBiddingSound();
    PlayerBidder::onPlayerBid.Raise();
    const int index = turns->CurrentBidderIndex();
    Bidder* current = index >= 0 && index < static_cast<int>(turns->bidders.size()) ? turns->bidders[index].Get() : nullptr;
    // During a computer's turn the panel follows whether the player is behind. On the player's own
    // slot, or with no bidder at the index, it is hidden.
    if (current && !dynamic_cast<PlayerBidder*>(current)) turns->SetPlayerBiddingPanelStatus();
    else if (UIManager* ui = UIManager::Instance()) ui->ShowPlayerBiddingPanel(false);
    if (!TutorialCompleted()) DestroyTutorialFaderBidButtom();
    // After a final turn the flag stays true, which keeps SetBidTimer out of its tutorial prompt
    // for the rest of the countdown.
    if (!finalTurn) turns->HasPlayerPlaceBid = false;
}

void PlayerBidding::DestroyTutorialFaderBidButtom() {
    if (TutorialCompleted()) return;
    TurnManager* turns = TurnManager::Instance();
    if (!turns) return;
    const int index = turns->CurrentBidderIndex();
    if (index < 0 || index >= static_cast<int>(turns->bidders.size())) return;
    // The player's slot is normally skipped, so the index rests on it when the final turn has been
    // forced.
    if (!dynamic_cast<PlayerBidder*>(turns->bidders[index].Get())) return;
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    if (tutorial->spawnedTutorialFaderClone) engine::Destroy(tutorial->spawnedTutorialFaderClone.Get());
    // HoldsTimer waits on this flag during the tutorial; clearing it lets the countdown go on.
    tutorial->hasPlayerNotBidInTutorial = false;
}

}  // namespace bidtown
