#pragma once

#include <memory>
#include <vector>

#include "src/game/AuctionItemData.h"
#include "src/game/AuctionUnitLostData.h"
#include "src/game/AuctionUnitNotCompletedData.h"
#include "src/game/AuctionUnitWonData.h"

namespace bidtown {

using AuctionUnitsWonList = std::shared_ptr<std::vector<AuctionUnitWonData>>;
using AuctionUnitsNotCompletedList = std::shared_ptr<std::vector<AuctionUnitNotCompletedData>>;
using AuctionUnitsLostList = std::shared_ptr<std::vector<AuctionUnitLostData>>;
using AuctionItemDataList = std::shared_ptr<std::vector<AuctionItemData>>;

/// One entry of the save file: an area record (found by area number) or an item record (found
/// by item ID). The lists are shared, not owned by value: callers keep the list a getter gave
/// them and change it in place (the turn cycle empties the not-completed list), and a list
/// stays valid however the records around it move. Copying a record therefore shares its lists.
struct AuctionData {
    /// Creates the four lists empty.
    AuctionData();

    /// Area index 0, 1 or 2 of an area record; 0 in an item record.
    int auctionAreaNumber = 0;
    /// The item's ID in an item record; 0 in an area record.
    int auctionItemID = 0;
    /// Area record: units whose auction has ended.
    AuctionUnitsWonList auctionUnitsWon;
    /// Area record: the unit chosen and paid for whose auction has not ended.
    AuctionUnitsNotCompletedList auctionUnitsNotCompleted;
    /// Area record: units lost to a computer bidder (their lot is gone). Absent from older files,
    /// which then read as having none.
    AuctionUnitsLostList auctionUnitsLost;
    /// Item record: the item's sold flag.
    AuctionItemDataList auctionItemDatas;
};

}  // namespace bidtown
