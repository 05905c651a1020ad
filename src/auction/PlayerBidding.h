#pragma once

namespace bidtown {

class AuctionManager;

/// The player's bid operations of the auction: the proposal's raise and lower window, its
/// reset to the highest bid plus the threshold, and placing a bid against the stored cash.
class PlayerBidding {
public:
    PlayerBidding() = delete;
    /// One raise (true) or lower step of the proposal and the increment, each clamped to its
    /// window: the proposal to [highest + min, highest + max], the increment to [min, max].
    static void SetPlayerBid(AuctionManager& auction, bool isIncreasingBid);
    /// The proposal becomes the highest bid plus the threshold, the increment the window's min.
    static void ResetProposal(AuctionManager& auction);
    /// Places the highest bid plus the threshold when the cash covers the proposal; otherwise
    /// opens the not-enough-money alert and changes nothing else.
    static void PlacePlayerBid(AuctionManager& auction);
    /// During the tutorial's final turn: removes the pointer over the bid button and releases
    /// the turn timer.
    static void DestroyTutorialFaderBidButtom();

private:
    static void ShowProposal(const AuctionManager& auction);
    static void OpenNotEnoughCashAlert();
};

}  // namespace bidtown
