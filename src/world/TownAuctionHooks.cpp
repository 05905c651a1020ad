/*
 * Passes the auction's requests on to the town's user interface, game and tutorial managers. No
 * state is kept here: each method asks for the manager's instance at the time of the call and does
 * nothing if there is none. The exception is the cash animation, whose callback runs even without
 * a manager.
 */
#include "src/world/TownAuctionHooks.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "src/game/GameManager.h"
#include "src/tutorial/TutorialManager.h"
#include "src/ui/UIManager.h"

namespace bidtown {

// The instance is looked up at each call instead of being stored, so a manager that appears or
// goes away between calls is noticed.
void TownAuctionHooks::ShowPlayerBiddingPanel(bool activeState) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPlayerBiddingPanel(activeState);
}

void TownAuctionHooks::UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement) {
    if (UIManager* ui = UIManager::Instance()) ui->UpdatePlayerBidingAmountTxt(currentBidAmount, bidIncrement);
}

void TownAuctionHooks::UpdateTimerView(float timerValue, float timeValueForDiplay) {
    if (UIManager* ui = UIManager::Instance()) ui->UpdateTimerView(timerValue, timeValueForDiplay);
}

void TownAuctionHooks::SetBidAmountTxtView(engine::PanelGroup* group, float txtAlpha, engine::TextLabel* bidAmountTxt,
                                           engine::TextLabel* bidAmoutTitie, float amountToShow, bool cannotBid) {
    if (UIManager* ui = UIManager::Instance())
        ui->SetBidAmountTxtView(group, txtAlpha, bidAmountTxt, bidAmoutTitie, amountToShow, cannotBid);
}

void TownAuctionHooks::SetAuctionFinsihPanelView() {
    if (UIManager* ui = UIManager::Instance()) ui->SetAuctionFinsihPanelView();
}

void TownAuctionHooks::RemoveOpponentsPanelRows() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return;
    // Empty entries are skipped. The list is cleared only after the loop, since clearing it inside
    // would invalidate the iteration, and it must not keep rows that have been destroyed.
    for (auto& row : ui->opponentsPanelUIGOs)
        if (row) engine::Destroy(row.Get());
    ui->opponentsPanelUIGOs.clear();
}

void TownAuctionHooks::ResetSelectedAreaStatus() {
    if (GameManager* director = GameManager::Instance()) director->ResetSelectedAreaStatus();
}

void TownAuctionHooks::SetAuctionAreaaIndicatorsActiveStatus(bool atStart, bool isAuctionComplete, int auctionAreaNum) {
    if (GameManager* director = GameManager::Instance())
        director->SetAuctionAreaaIndicatorsActiveStatus(atStart, isAuctionComplete, auctionAreaNum);
}

void TownAuctionHooks::SpawnConfettiEffect() {
    if (GameManager* director = GameManager::Instance()) director->SpawnConfettiEffect();
}

void TownAuctionHooks::DestroyConfettiEffectDelay(float delayTime) {
    if (GameManager* director = GameManager::Instance()) director->DestroyConfettiEffectDelay(delayTime);
}

void TownAuctionHooks::ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) {
    // With a manager, the callback is handed over and running it is the manager's task. Without
    // one there is no animation to wait for, so it runs at once and the caller's next step still
    // happens. It is tested first because calling an empty std::function throws.
    if (GameManager* director = GameManager::Instance())
        director->ShowCashUpdateAnim(isCashAdded, cashAmount, std::move(onCashTransaction));
    else if (onCashTransaction)
        onCashTransaction();
}

void TownAuctionHooks::SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator) {
    if (GameManager* director = GameManager::Instance()) director->SetBidderAnimState(isAuctionHolder, bidderAnimator);
}

void TownAuctionHooks::SetTutorialOverlayPlaceBidBtn() {
    if (TutorialManager* tutorial = TutorialManager::Instance()) tutorial->SetTutorialOverlayPlaceBidBtn();
}

}  // namespace bidtown
