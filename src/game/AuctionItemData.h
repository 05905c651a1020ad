#pragma once

namespace bidtown {

/// The sold flag of one item.
struct AuctionItemData {
    int auctionItemID = 0;
    /// True once the item was sold at the pawn shop.
    bool isAuctionItemSold = false;

    bool operator==(const AuctionItemData&) const = default;
};

}  // namespace bidtown
