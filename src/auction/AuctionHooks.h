#pragma once

#include <functional>

#include "engine/core/Singleton.h"

namespace engine {
class Animator;
class PanelGroup;
class TextLabel;
}  // namespace engine

namespace bidtown {

class AuctionItem;

/// What the bidding asks of the screens, the director and the tutorial, whose own code draws
/// and animates it: the bidding screen and result panel, the area marks, the fly-ups, the
/// hand animations and the tutorial's pointer. The scene holds one implementation; without
/// one the bidding still runs and only these calls are skipped (money is moved directly).
class AuctionHooks : public engine::Singleton<AuctionHooks> {
public:
    // Bidding screen and result panel
    /// Enables (true) or disables the player's raise, lower and bid buttons.
    virtual void ShowPlayerBiddingPanel(bool activeState) = 0;
    /// Shows the player's proposed bid and the raise step.
    virtual void UpdatePlayerBidingAmountTxt(float currentBidAmount, int bidIncrement) = 0;
    /// Draws the turn timer: seconds left and the seconds shown.
    virtual void UpdateTimerView(float timerValue, float timeValueForDiplay) = 0;
    /// Draws a bidder's floating label: an amount, or "I am out" when `cannotBid`.
    virtual void SetBidAmountTxtView(engine::PanelGroup* group, float txtAlpha, engine::TextLabel* bidAmountTxt,
                                     engine::TextLabel* bidAmoutTitie, float amountToShow, bool cannotBid) = 0;
    /// Builds and shows the result panel from the turn cycle's bidders.
    virtual void SetAuctionFinsihPanelView() = 0;
    /// Destroys the opponents list's rows and empties their list.
    virtual void RemoveOpponentsPanelRows() = 0;

    // Director
    /// Clears the chosen-area marks and the stored auction choice.
    virtual void ResetSelectedAreaStatus() = 0;
    /// Sets the areas' navigation markers.
    virtual void SetAuctionAreaaIndicatorsActiveStatus(bool atStart, bool isAuctionComplete, int auctionAreaNum) = 0;
    virtual void SpawnConfettiEffect() = 0;
    virtual void DestroyConfettiEffectDelay(float delayTime) = 0;
    /// The cash fly-up; `onCashTransaction` moves the money and must be called exactly once.
    virtual void ShowCashUpdateAnim(bool isCashAdded, int cashAmount, std::function<void()> onCashTransaction) = 0;
    /// The auctioneer's pointing (true) or a bidder's hand raise (false).
    virtual void SetBidderAnimState(bool isAuctionHolder, engine::Animator* bidderAnimator) = 0;

    // Items
    /// Turns on an item's highlight glow.
    virtual void EnableItemHighlight(AuctionItem* item) = 0;

    // Tutorial
    /// Points the tutorial's hand at the bid button and holds the turn timer until the bid.
    virtual void SetTutorialOverlayPlaceBidBtn() = 0;
};

}  // namespace bidtown
