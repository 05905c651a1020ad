#pragma once

#include <vector>

#include "src/game/AuctionData.h"

namespace bidtown {

/// The save file's root object. The manager names it as AuctionDataManager::AuctionDataListWrapper.
struct AuctionDataListWrapper {
    /// Every record, in the order of creation.
    std::vector<AuctionData> auctionDataList;
};

}  // namespace bidtown
