#pragma once

namespace bidtown {

/// What an auction's end took from the progress store, saved in the same write that settles
/// the unit: a kill before the store's own write leaves the store behind the save file, and
/// the next start takes from here what the store missed. It is dropped when the next auction
/// is chosen (the store had taken this end by then).
struct AuctionEndData {
    /// Area index 0, 1 or 2 of the auction.
    int auctionAreaNumber = 0;
    /// Unit number within the area.
    int auctionUnitNumber = 0;
    /// True when the player won the lot.
    bool isAuctionWon = false;
    /// Whole dollars the end took from the cash (0 for a lost auction or a free lot).
    int pricePaid = 0;
    /// Experience the end added (0 when lost, or at the last level).
    int xpGained = 0;
    /// The item group the lot was built from, stored as the last one used.
    int itemGroupNumber = 0;

    bool operator==(const AuctionEndData&) const = default;
};

}  // namespace bidtown
