/*
 * Gives every new record its own four empty lists, so the pointers start non-null and can be
 * filled at once.
 */
#include "src/game/AuctionData.h"

namespace bidtown {

AuctionData::AuctionData()
    : auctionUnitsWon(std::make_shared<std::vector<AuctionUnitWonData>>()),
      auctionUnitsNotCompleted(std::make_shared<std::vector<AuctionUnitNotCompletedData>>()),
      auctionUnitsLost(std::make_shared<std::vector<AuctionUnitLostData>>()),
      auctionItemDatas(std::make_shared<std::vector<AuctionItemData>>()) {}

}  // namespace bidtown
