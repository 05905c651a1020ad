#pragma once

namespace bidtown {

/// A unit whose auction has ended, saved in its area's record.
struct AuctionUnitWonData {
    /// Unit number within the area (the index of its spawn point, from 0).
    int auctionUnitNumberWon = 0;
    /// Number of the item group that filled the unit.
    int itemGroupNumberWon = 0;

    bool operator==(const AuctionUnitWonData&) const = default;
};

}  // namespace bidtown
