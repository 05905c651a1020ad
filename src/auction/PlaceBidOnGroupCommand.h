#pragma once

#include "engine/core/Ref.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/ICommand.h"

namespace bidtown {

/// Makes a bid the current highest bid: the one way any bid (computer, player or opening
/// price) is published.
class PlaceBidOnGroupCommand : public ICommand {
public:
    PlaceBidOnGroupCommand(AuctionGroup* group, float amount) : auctionGroup(group), bidAmount(amount) {}

    /// Writes the amount into the highest-bid label and into the director's CurrentBid.
    void Execute() override;
    /// The current highest bid as the highest-bid label holds it; 0 without a readable label.
    static float PublishedBid();

    /// The lot bid on; kept for the record only.
    engine::Ref<AuctionGroup> auctionGroup;
    /// The bid, in dollars.
    float bidAmount = 0.0f;
};

}  // namespace bidtown
