#pragma once

#include "src/game/AuctionEndData.h"

namespace bidtown {

/// Gives the progress store the part of an auction's end that a kill kept from it: the save
/// file took the end (its unit settled, nothing pending, and what the store takes from it) and
/// the game closed before the store's own write. The town's start applies it; the same store
/// write clears "selected", so it is taken once.
class AuctionEndCatchUp {
public:
    AuctionEndCatchUp() = delete;

    /// Pays the price through the economy (logged as the game logs a payment), adds the XP,
    /// counts a win in the area's won units and stores the item group as the last one used.
    /// Neither clears "selected" nor writes the store: the caller does both, in one write.
    static void Apply(const AuctionEndData& end);
};

}  // namespace bidtown
