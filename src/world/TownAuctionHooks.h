#pragma once

#include "src/auction/AuctionHooks.h"

namespace bidtown {

/// The town's answer to what the bidding asks of the screens and the director: the bidding
/// screen, opponents list and result panel through the hub, the area marks, markers and hand
/// animations, the cash fly-up and the confetti through the director. The item glow is not
/// in the town yet, so it is skipped; the bid button's pointer is the tutorial's.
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
    void SpawnConfettiEffect() override;
    void DestroyConfettiEffectDelay(float delayTime) override;
    void ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) override;
    void SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator) override;
    void EnableItemHighlight(AuctionItem*) override {}
    void SetTutorialOverlayPlaceBidBtn() override;
};

}  // namespace bidtown
