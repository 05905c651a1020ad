/*
 * Settles the auction in one pass over the bidders, comparing each bid with a single reading of
 * the published highest bid. References that no longer resolve are skipped, and losers are written
 * too, so an earlier win is cleared.
 */
#include "src/auction/BidSettlement.h"

#include "src/auction/Bidder.h"
#include "src/auction/PlaceBidOnGroupCommand.h"

namespace bidtown {

void BidSettlement::SetBidWinner(const std::vector<engine::Ref<Bidder>>& bidders, int bidderPositionIncrement) {
    const float highest = PlaceBidOnGroupCommand::PublishedBid();
    const int count = static_cast<int>(bidders.size());
    const int loserRank = bidderPositionIncrement < count ? bidderPositionIncrement + 1 : count - 1;
    for (const auto& ref : bidders) {
        Bidder* bidder = ref.Get();
        if (!bidder) continue;
        const bool won = bidder->currentBidAmount == highest;
        bidder->SetPositionInAuction(won ? 0 : loserRank);
        bidder->SetHasWonBid(won);
    }
}

}  // namespace bidtown
