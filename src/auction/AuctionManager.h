#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "src/auction/AuctionGroup.h"
#include "src/game/AuctionUnitNotCompletedData.h"

namespace bidtown {

class Bidder;

/// The auction's entry points in the scene: the current lot, the player's proposed bid and
/// its three buttons, the publishing of bids and the settling of the winner. The building of
/// lots and the start button come with the auction's life in the scene.
class AuctionManager : public engine::Component {
public:
    // Lot and lifecycle
    /// The lot being auctioned.
    engine::Ref<AuctionGroup> auctionGroup;
    /// Rank given to every bidder that did not win, set by the scene (0 if not).
    int bidderPositionIncrement = 0;
    /// The selected area's units chosen but not yet auctioned, as the save file holds them.
    std::vector<AuctionUnitNotCompletedData> auctionUnitsNotCompleted;

    // Player's bid
    /// Upper end of the proposal's window above the highest bid, in dollars; set by the scene.
    int playerMaxBidIncrementAmount = 0;
    /// Lower end of the proposal's window above the highest bid, in dollars; set by the scene.
    int playerMinBidIncrementAmount = 0;
    /// Step of the raise and lower buttons, and what a placed bid adds to the highest bid.
    int bidIncrementThreshold = 50;
    /// The player's proposed bid, in dollars, shown on the bidding screen.
    float bidAmount = 0.0f;
    /// The increment shown beside the buttons, in dollars.
    int bidIncrement = 50;

    /// Raised with false each time the bidding screen enables the player's bid controls; each
    /// raise applies one lower step to the proposal.
    static inline engine::Event<bool> onPlayerBiddingBtnActive;

    /// The raise (true) and lower (false) buttons: moves the proposal and the increment one
    /// step within their windows.
    void SetPlayerBid(bool isIncreasingBid);
    /// Resets the proposal to the highest bid plus the threshold.
    void SetPlayerBiddingUIOnAuctionStart();
    /// The same reset, as the bidders call it.
    void SetBidBtnTxt() { SetPlayerBiddingUIOnAuctionStart(); }
    /// The bid button: places the highest bid plus the threshold if the cash covers the
    /// proposal, else opens the not-enough-money alert.
    void PlacePlayerBid();
    /// During the tutorial's final turn: removes the pointer over the bid button.
    void DestroyTutorialFaderBidButtom();
    /// Publishes `bidAmount` as the current highest bid.
    void PlaceBidCommand(AuctionGroup* group, float bidAmount);
    /// Ranks the bidders: everyone whose bid equals the highest bid wins with rank 0.
    void SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders);

    /// Binds the raise, lower and bid buttons and joins onPlayerBiddingBtnActive.
    void Start() override;
    void OnDestroy() override;

private:
    void OnRaiseButton() { SetPlayerBid(true); }
    void OnLowerButton() { SetPlayerBid(false); }
};

}  // namespace bidtown
