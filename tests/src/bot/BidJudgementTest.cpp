/*
 * Checks both halves of bidding: the random limit drawn from a lot's opening bid and the cash, and
 * the yes or no given to a proposal against a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "src/bot/BidJudgement.h"

using bidtown::BidJudgement;

TEST(BidJudgementTest, TheLimitFollowsTheOpeningBidsWorthStaysWithinCashAndSometimesGivesUp) {
    // The fixed seed repeats the same draws on each run, so the drop-out count below does not vary
    // by chance.
    std::mt19937 dice(7);
    const float opening = 600.0f;  // a lot worth 1000 on the market
    int dropOuts = 0;
    const int auctions = 1000;
    for (int i = 0; i < auctions; ++i) {
        const float limit = BidJudgement::Limit(opening, 100000, dice);
        // Limit returns only a number, so a drop-out is told by its value; this works only while
        // that factor lies outside the low to high range.
        const bool dropOut = std::fabs(limit - 1000.0f * BidJudgement::kDropOutFactor) < 0.01f;
        dropOuts += dropOut;
        if (!dropOut) {
            EXPECT_GE(limit, 1000.0f * BidJudgement::kLowFactor - 0.01f);
            EXPECT_LE(limit, 1000.0f * BidJudgement::kHighFactor + 0.01f);
        }
        EXPECT_GT(limit, opening) << "even a bot that gives up bids once or twice";
    }
    // One in five, give or take the dice.
    EXPECT_NEAR(dropOuts, auctions / BidJudgement::kDropOutOneIn, 50);
    for (int i = 0; i < 20; ++i) EXPECT_LE(BidJudgement::Limit(opening, 700, dice), 700.0f) << "never past the cash";
}

TEST(BidJudgementTest, BidsOnlyWhenBehindAndTheProposalIsWithinTheLimitAndTheCash) {
    struct Row {
        const char* name;
        float highest, proposal;
        bool leading;
        float limit;
        int cash;
        bool bid;
    };
    // Equality counts differently on each side: a proposal of 1000 at limit 1000 is bid, one of
    // 650 over a highest of 650 is not.
    const Row rows[] = {
        {"behind, room to go", 600, 650, false, 1000, 5000, true},
        {"leading already", 650, 700, true, 1000, 5000, false},
        {"the proposal is past the limit", 980, 1030, false, 1000, 5000, false},
        {"the proposal is the limit", 950, 1000, false, 1000, 5000, true},
        {"the proposal is past the cash", 600, 650, false, 1000, 640, false},
        {"a proposal not above the highest bid is no bid", 650, 650, false, 1000, 5000, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BidJudgement::ShouldBid(r.highest, r.proposal, r.leading, r.limit, r.cash), r.bid) << r.name;
}
