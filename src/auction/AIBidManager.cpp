/*
 * Picks a bidding limit in two random draws, first a band and then a point in it, and passes bids
 * on to the auction without checking their amount.
 */
#include "src/auction/AIBidManager.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace bidtown {

float AIBidManager::DetermineAIMaxBidAmount(float minRangeAmount, float maxRangeAmount) {
    // For 100 to 400, third is 100, low 200 and high 300.
    const float third = (maxRangeAmount - minRangeAmount) / 3.0f;
    const float low = minRangeAmount + third;
    const float high = third + low;
    switch (engine::Random::Range(0, 100) % 3) {
        case 0: return engine::Random::Range(minRangeAmount, low);
        case 1: return engine::Random::Range(low, high);
        default: return engine::Random::Range(high, maxRangeAmount);
    }
}

void AIBidManager::PlaceAIBid(AuctionGroup* group, float bidAmount) {
    if (!group || !auctionManager) {
        engine::Log::Info("Auctiongroup or auctionManger is null");
        return;
    }
    auctionManager->PlaceBidCommand(group, bidAmount);
}

}  // namespace bidtown
