#pragma once

#include "src/auction/AuctionHooks.h"

namespace bidtown {

/// The town's answer to what the bidding asks of the screens and the director: the bidding
/// screen, opponents list and result panel through the hub, the area marks, markers and hand
/// animations through the director. The cash fly-up, confetti, item glow and tutorial pointer
/// are not in the town yet: money moves at once, the rest is skipped.
class TownAuctionHooks : public AuctionHooks {
public:
    void ShowPlayerBiddingPanel(bool activeState) override;
    void UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement) override;
    void UpdateTimerView(float timerValue, float timeValueForDiplay) override;
    void SetBidAmountTxtView(engine::PanelGroup* group, float txtAlpha, engine::TextLabel* bidAmountTxt,
                             engine::TextLabel* bidAmoutTitie, float amountToShow, bool cannotBid) override;
    void SetAuctionFinsihPanelView() override;
    void RemoveOpponentsPanelRows() override;
    void ResetSelectedAreaStatus() override;
    void SetAuctionAreaaIndicatorsActiveStatus(bool atStart, bool isAuctionComplete, int auctionAreaNum) override;
    void SpawnConfettiEffect() override {}
    void DestroyConfettiEffectDelay(float) override {}
    /// Moves the money at once and clears the director's busy flag, as a finished fly-up would.
    void ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) override;
    void SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator) override;
    void EnableItemHighlight(AuctionItem*) override {}
    void SetTutorialOverlayPlaceBidBtn() override {}
};

}  // namespace bidtown
