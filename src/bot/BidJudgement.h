#pragma once

#include <random>

namespace bidtown {

/// How far the bot goes for a lot. The opening bid is the one worth hint on screen: a lot
/// opens at 60% of what its items fetch on the market, and the dealer pays more than that. The
/// bot sets its limit once per auction from the opening bid and its cash, sometimes well short
/// of the worth so that it drops out and loses on purpose.
class BidJudgement {
public:
    /// Rolls this auction's limit: the worth read from `openingBid`, times a factor between
    /// kLowFactor and kHighFactor, or times kDropOutFactor one auction in kDropOutOneIn; never
    /// more than `cash`.
    static float Limit(float openingBid, int cash, std::mt19937& dice);
    /// Whether to press bid now: not leading, the proposal within the limit and the cash.
    static bool ShouldBid(float highestBid, float proposal, bool leading, float limit, int cash);

    /// The opening bid's share of the lot's market value.
    static constexpr float kOpeningShare = 0.6f;
    static constexpr float kLowFactor = 0.85f;
    static constexpr float kHighFactor = 1.1f;
    /// A limit that stops a little above the opening bid: the bot gives the lot up.
    static constexpr float kDropOutFactor = 0.65f;
    static constexpr int kDropOutOneIn = 5;
};

}  // namespace bidtown
