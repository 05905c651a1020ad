#pragma once

#include <optional>
#include <vector>

#include "src/game/AuctionData.h"
#include "src/game/AuctionEndData.h"

namespace bidtown {

/// The save file's root object. The manager names it as AuctionDataManager::AuctionDataListWrapper.
struct AuctionDataListWrapper {
    /// Every record, in the order of creation.
    std::vector<AuctionData> auctionDataList;
    /// The last auction's end, from its end until the next auction is chosen. Absent from older
    /// files, which read as having none; a reader that knows nothing of it passes it by.
    std::optional<AuctionEndData> lastAuctionEnd;
};

}  // namespace bidtown
