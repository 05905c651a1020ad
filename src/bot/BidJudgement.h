#pragma once

#include <random>

namespace bidtown {

/// How far the bot goes for a lot. The opening bid is the one worth hint on screen: a lot
/// opens at 60% of what its items fetch on the market. The rivals drop out at a limit of their
/// own within 30% of that worth either way, and the dealer pays more for the items than a rival
/// would go to, so a limit a little past the worth wins most lots and still sells at a profit.
/// The bot sets its limit once per auction from the opening bid and its cash, now and then well
/// short of the worth so that it drops out and loses on purpose.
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
    static constexpr float kLowFactor = 1.1f;
    static constexpr float kHighFactor = 1.3f;
    /// A limit that stops short of most rivals': the bot gives the lot up.
    static constexpr float kDropOutFactor = 0.75f;
    static constexpr int kDropOutOneIn = 6;
};

}  // namespace bidtown
