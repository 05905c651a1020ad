#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace bidtown {

class Bidder;

/// Settles an auction's winner from the bidders' last bids.
class BidSettlement {
public:
    BidSettlement() = delete;
    /// Every bidder whose bid equals the published highest bid exactly wins with rank 0 (a tie
    /// gives several winners); the others get rank `bidderPositionIncrement` + 1, capped at the
    /// number of bidders − 1.
    static void SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders, int bidderPositionIncrement);
};

}  // namespace bidtown
