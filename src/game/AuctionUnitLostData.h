#pragma once

namespace bidtown {

/// A unit whose auction a computer bidder won, saved in its area's record: it stands empty,
/// so it is never rebuilt, and it is not free for a fresh auction until every unit is used.
struct AuctionUnitLostData {
    /// Unit number within the area (the index of its spawn point, from 0).
    int auctionUnitNumberLost = 0;

    bool operator==(const AuctionUnitLostData&) const = default;
};

}  // namespace bidtown
