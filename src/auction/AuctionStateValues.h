#pragma once

namespace bidtown {

/// The auction's running state as script state values, areas and units counted from 1 as the
/// town's signs show them: `auction.unit` (the unit of the current auction), `auction.bidders`
/// (in the turn order), `auction.completed`, `auction.highestBid`, `auction.playerBid`,
/// `auction.bidControls` (the player's bid button takes a press),
/// `auction.lotItems` (items left in the current lot, null without one), `auction.openDoors`
/// and `auction.stockedUnits` (units whose door is up, or that hold items, as "AREA-UNIT"),
/// `auction.itemGroup` (the current lot's group) and `wonUnits.area1` to `wonUnits.area3` (the
/// stored won-unit counts); each null while its manager is absent.
class AuctionStateValues {
public:
    static void Register();
};

}  // namespace bidtown
