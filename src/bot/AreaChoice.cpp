/*
 * Picks an area in one pass that tracks two candidates, the dearest with enough reserve and the
 * cheapest affordable; between equal fees the earlier card wins.
 */
#include "src/bot/AreaChoice.h"

namespace bidtown {

std::optional<int> AreaChoice::Choose(const std::vector<AreaCard>& cards, int cash) {
    std::optional<int> best, cheapest;
    int bestFee = -1, cheapestFee = 0;
    for (const AreaCard& card : cards) {
        if (!card.selectable || !card.fee || *card.fee > cash) continue;
        const int fee = *card.fee;
        if (!cheapest || fee < cheapestFee) {
            cheapest = card.area;
            cheapestFee = fee;
        }
        // With 500 cash, a fee of 100 leaves exactly 400 and passes.
        if (cash - fee >= kBidReserve * fee && fee > bestFee) {
            best = card.area;
            bestFee = fee;
        }
    }
    return best ? best : cheapest;
}

}  // namespace bidtown
