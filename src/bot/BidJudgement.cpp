/*
 * Turns the opening bid into a spending limit, then tests each proposal against it.
 */
#include "src/bot/BidJudgement.h"

#include <algorithm>

namespace bidtown {

// An opening bid of 60 means a worth of 100: the limit lands between 110 and 130, or at 75 when
// dropping out.
float BidJudgement::Limit(float openingBid, int cash, std::mt19937& dice) {
    const float worth = openingBid / kOpeningShare;
    const bool dropOut = std::uniform_int_distribution<int>(1, kDropOutOneIn)(dice) == 1;
    const float factor = dropOut ? kDropOutFactor : std::uniform_real_distribution<float>(kLowFactor, kHighFactor)(dice);
    return static_cast<float>(std::min(static_cast<double>(worth * factor), static_cast<double>(cash)));
}

bool BidJudgement::ShouldBid(float highestBid, float proposal, bool leading, float limit, int cash) {
    return !leading && proposal > highestBid && proposal <= limit && static_cast<double>(proposal) <= static_cast<double>(cash);
}

}  // namespace bidtown
