#pragma once

#include <cmath>
#include <limits>

#include "engine/core/Component.h"

namespace bidtown {

/// One bidder of an auction: a computer bidder or the player. The turn cycle holds them in turn
/// order and asks each, at its turn, whether it can bid and to take its turn.
class Bidder : public engine::Component {
public:
    /// The bidder's latest bid in this auction, in dollars; 0 until it bids.
    float currentBidAmount = 0.0f;
    /// A computer bidder's secret limit, in dollars; unused for the player.
    float maxBidAmount = 0.0f;
    /// Set when the winner is settled.
    bool hasWonBid = false;
    /// Set by the scene: true on the player's bidder only.
    bool isPlayer = false;
    /// Final rank, 0 for the winner.
    int positionInAuction = 0;

    bool HasWonBid() const { return hasWonBid; }
    void SetHasWonBid(bool value) { hasWonBid = value; }
    int PositionInAuction() const { return positionInAuction; }
    void SetPositionInAuction(int value) { positionInAuction = value; }

    /// A bid as cash: truncated toward zero, kept within the int range (NaN gives 0).
    static int WholeDollars(float amount) {
        if (std::isnan(amount)) return 0;
        const double whole = std::trunc(static_cast<double>(amount));
        if (whole >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
        if (whole <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
        return static_cast<int>(whole);
    }

    /// Runs this bidder's share of a turn.
    virtual void TakeTurn() = 0;
    /// Whether this bidder can still outbid the current highest bid.
    virtual bool CanBid() = 0;
};

}  // namespace bidtown
