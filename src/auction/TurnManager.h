#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/time/Routine.h"

namespace bidtown {

class AuctionItem;
class AuctionManager;
class Bidder;
class PlayerBidder;

/// The turn cycle of an auction: rotates over the bidders (computer, player, computer),
/// counts each turn down, gives the player one final turn once no computer bidder can raise,
/// then ends the auction, settles and pays for it, shows the result and clears the bidders.
class TurnManager : public engine::Singleton<TurnManager> {
public:
    /// The auction's bidders in turn order; item 1 is always the player.
    std::vector<engine::Ref<Bidder>> bidders;
    /// Whose turn it is.
    int currentBidderIndex = 0;
    /// The countdown of the current turn; empty between turns.
    engine::RoutineHandle turnTimer;
    /// Seconds shown on the timer label.
    float timeValueToDisplay = 10.0f;
    /// The auction's lot and bids, set by the scene.
    engine::Ref<AuctionManager> auctionManager;
    /// Length of a turn, in seconds.
    float initialTimerValue = 11.0f;
    /// Seconds left in the turn.
    float timerValue = 11.0f;
    /// The player's final turn is still to come.
    bool playerNotLastTurn = true;
    /// Set when the auction ends; cleared when the town starts and when an area is chosen.
    bool AuctionIsCompleted = false;
    /// What the player paid for the last lot won in this town, in whole dollars; -1 before one
    /// is won. Scripts check the cash against it, whatever the bids came to.
    int lastLotPrice = -1;
    /// The player's final turn is running.
    bool playerIsHavingFinalTurn = false;
    /// The player has bid during the current turn.
    bool HasPlayerPlaceBid = false;
    /// The highest bid as the tutorial's branch of the countdown last read it, in dollars.
    float currentHighestBid = 0.0f;
    /// Tutorial: the pointer over the bid button was removed.
    bool faderDestroyed = false;
    /// Tutorial: whether to point at the bid button was decided (once per scene).
    bool bidBtnOverlaySet = false;
    /// Set by the scene: while true the countdown holds.
    bool stopTimerForTesting = false;

    /// Raised by every bidder's turn; restarts the running countdown.
    static inline engine::Event<> onNextTurn;

    int CurrentBidderIndex() const { return currentBidderIndex; }
    float InitialTimerValue() const { return initialTimerValue; }
    float TimerValue() const { return timerValue; }
    bool PlayerNotLastTurn() const { return playerNotLastTurn; }
    bool PlayerIsHavingFinalTurn() const { return playerIsHavingFinalTurn; }

    /// Begins the turn of the bidder at currentBidderIndex, or skips it.
    void StartPlayerTurn();
    /// The countdown of one turn, a second at a time.
    engine::Routine SetBidTimer();
    /// Ends the current turn and moves on.
    void EndBidderTurn();
    /// Moves to the next bidder, or ends the auction when nobody can raise any more.
    void AdvanceTurn();
    /// Starts the countdown again from the full turn.
    void ResetTimerAtNextTurn();
    /// True when no computer bidder can raise and the player's final turn is not due.
    bool AllBiddersMaxedOut();
    /// Gives the player the final turn, once.
    void ForcePlayerFinalTurn();
    /// Ends the auction, records the unit and starts the result.
    void EndAuction();
    /// Settles and pays for the auction, then shows the result panel.
    engine::Routine BidderResultPanelWithDelay();
    /// Destroys the player's auction model and the bidders.
    void DelayDestroyBidders();
    /// Destroys the computer bidders, their opponents rows and the auctioneer.
    void RemoveBidders();
    /// Enables the player's bid controls exactly when the player is behind the highest bid.
    void SetPlayerBiddingPanelStatus();
    /// Hides every computer bidder's bid label.
    void AIBidAmountTxtCanvasAlpha();
    /// Lights up every item of the won lot.
    void ActivateItemsHighlighter();
    /// Destroys the lot after a lost auction.
    void RemovesAuctionItems();
    /// Counts a won unit in the stored count of area 0, 1 or 2.
    static void SetAuctionWonCounter(int selectionAuctionArea);

    /// The player's bidder (list item 1), or null.
    PlayerBidder* Player() const;

    void Start() override;
    void OnDestroy() override;

private:
    bool HoldsTimer() const;
    void ResetTimerValues();
    void PayForWonLot(int amount);
};

}  // namespace bidtown
