#pragma once

#include "engine/core/Singleton.h"

namespace bidtown {

/// The turn cycle of an auction. For now it holds the flag that the vehicle's hooks read; the
/// turns themselves come with the auction.
class TurnManager : public engine::Singleton<TurnManager> {
public:
    /// Set when the auction ends; cleared when the town starts and when an area is chosen.
    bool AuctionIsCompleted = false;
};

}  // namespace bidtown
