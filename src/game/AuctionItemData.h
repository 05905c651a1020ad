#pragma once

namespace bidtown {

/// The sold flag of one item, with the unit its lot stood in. Twin lots (the same item group in
/// two units) share item IDs, so the unit tells whose item was sold.
struct AuctionItemData {
    int auctionItemID = 0;
    /// True once the item was sold at the pawn shop.
    bool isAuctionItemSold = false;
    /// Area index (0 to 2) of the item's unit; -1 in flags written before units were recorded.
    int auctionAreaNumber = -1;
    /// Unit number within that area; -1 in flags written before units were recorded.
    int auctionUnitNumber = -1;

    /// Whether the flag was written without its unit (by an earlier version).
    bool HasNoUnit() const { return auctionAreaNumber < 0 || auctionUnitNumber < 0; }
    /// Whether the flag speaks of the item in this unit: its own unit, or any unit when it
    /// has none recorded (such flags match as they always did).
    bool AppliesTo(int area, int unit) const {
        return HasNoUnit() || (auctionAreaNumber == area && auctionUnitNumber == unit);
    }

    bool operator==(const AuctionItemData&) const = default;
};

}  // namespace bidtown
