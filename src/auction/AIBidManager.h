#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "src/auction/AuctionManager.h"

namespace bidtown {

/// Draws the computer bidders' limits and forwards their bids.
class AIBidManager : public engine::Singleton<AIBidManager> {
public:
    /// The auction the bids go to, set by the scene.
    engine::Ref<bidtown::AuctionManager> auctionManager;

    bidtown::AuctionManager* AuctionManager() const { return auctionManager.Get(); }

    /// A limit in [min, max]: the range is cut in three bands and one is drawn (the lowest
    /// with probability 34/100, the others 33/100), then a point within it.
    float DetermineAIMaxBidAmount(float minRangeAmount, float maxRangeAmount);
    /// Publishes a computer bid on `group`.
    void PlaceAIBid(AuctionGroup* group, float bidAmount);
};

}  // namespace bidtown
