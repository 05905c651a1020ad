#pragma once

namespace bidtown {

class AuctionGroup;

/// Values a lot: each item's selling price and the lot's bidding range, opening bid, profit and
/// the computer bidders' raise. The results describe the most recently valued lot; call
/// CalculateBiddingRange, then CalculateItemSellingPrice, then CalculateItemsProfit.
class ItemsPriceCalculationHandler {
public:
    /// The band's markup for a base price: the bidding rate or the selling rate; 0 below $1.
    static float GetPercentageForPriceRange(float basePrice, bool isBidding);

    /// Sets the range, the lot's market value and the opening bid (60 % of the market value).
    static void CalculateBiddingRange(const AuctionGroup* auctionGroup);
    /// Sets every item's selling price: its base price plus the selling markup, unrounded.
    static void CalculateItemSellingPrice(const AuctionGroup* auctionGroup);
    /// Sets the total profit: the sum of selling price minus base price (reads the selling prices).
    static void CalculateItemsProfit(const AuctionGroup* auctionGroup);
    /// One computer raise: a fifth of the gap between market value and opening bid.
    static float AIBidIncrementalAmount();

    /// Top of the current lot's bidding range, in dollars.
    static float ItemGroupMaxBiddingRange() { return itemGroupMaxBiddingRange; }
    /// Bottom of the current lot's bidding range, in dollars.
    static float ItemGroupMinBiddigRange() { return itemGroupMinBiddingRange; }
    /// The current lot's summed base prices, in dollars.
    static float ItemGroupTotalMarketValue() { return itemGroupTotalMarketValue; }
    /// The current lot's opening bid, in dollars.
    static float BiddingStartingPrice() { return biddingStartPrice; }
    /// The current lot's summed selling markup, in dollars.
    static float ItemsTotalProfit() { return itemsTotalProfit; }

private:
    static inline float itemGroupMaxBiddingRange = 0.0f;
    static inline float itemGroupMinBiddingRange = 0.0f;
    static inline float itemGroupTotalMarketValue = 0.0f;
    static inline float biddingStartPrice = 0.0f;
    static inline float itemsTotalProfit = 0.0f;
};

}  // namespace bidtown
