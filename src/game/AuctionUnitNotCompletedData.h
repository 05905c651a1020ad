#pragma once

namespace bidtown {

/// The unit chosen and paid for whose auction has not ended yet.
struct AuctionUnitNotCompletedData {
    /// Unit number within the area.
    int auctionUnitNumberNotCompleted = 0;
    /// Number of the item group chosen for it.
    int itemGroupNumberNotCompleted = 0;

    bool operator==(const AuctionUnitNotCompletedData&) const = default;
};

}  // namespace bidtown
