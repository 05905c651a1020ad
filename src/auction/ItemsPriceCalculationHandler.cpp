/*
 * Turns the base prices of a lot's items into bids, selling prices and profit, using one markup
 * table with a row per price band. The lot's figures live in static fields, so valuing another lot
 * overwrites them, while selling prices are stored on the items themselves. The profit pass reads
 * those item prices back, and the computer raise reads what the bidding pass stored.
 */
#include "src/auction/ItemsPriceCalculationHandler.h"

#include <array>

#include "src/auction/AuctionGroup.h"
#include "src/auction/ItemPriceRangeGroupExtension.h"
#include "src/game/Money.h"

namespace bidtown {
namespace {

// Both rates are fractions of the base price. The bidding rate spreads the range to both sides of
// it; the selling rate is added on top.
struct Markup {
    float bidding;
    float selling;
};

// Cheaper finds carry the larger markup, in both columns.
constexpr std::array<Markup, 5> kMarkups{{
    {0.3f, 0.5f},    // A1
    {0.25f, 0.4f},   // A2
    {0.2f, 0.3f},    // A3
    {0.15f, 0.25f},  // A4
    {0.1f, 0.2f},    // A5
}};

float Rate(ItemPriceRangeGroup band, bool isBidding) {
    // The band's value is the row number and is not checked, so rows must stay in enum order and a
    // new band needs a row.
    const Markup& m = kMarkups[static_cast<std::size_t>(band)];
    return isBidding ? m.bidding : m.selling;
}

template <class F>
void ForEachItem(const AuctionGroup* group, F&& visit) {
    // A null group counts as an empty lot: the callers' totals stay at the 0 they were reset to.
    if (!group) return;
    for (const auto& item : group->AuctionItems())
        if (item) visit(*item);  // a sold item's entry reads empty and has no value left
}

}  // namespace

float ItemsPriceCalculationHandler::GetPercentageForPriceRange(float basePrice, bool isBidding) {
    constexpr std::array<ItemPriceRangeGroup, 4> bounded{ItemPriceRangeGroup::A1, ItemPriceRangeGroup::A2,
                                                         ItemPriceRangeGroup::A3, ItemPriceRangeGroup::A4};
    // Both bounds are inclusive: 100 takes A1's rate and 101 takes A2's.
    for (ItemPriceRangeGroup band : bounded) {
        auto max = ItemPriceRangeGroupExtension::Max(band);
        if (static_cast<float>(ItemPriceRangeGroupExtension::Min(band)) <= basePrice && max &&
            basePrice <= static_cast<float>(*max))
            return Rate(band, isBidding);
    }
    // A5 has no upper bound, so it cannot pass the test in the loop and is checked by its lower
    // bound alone.
    if (basePrice >= static_cast<float>(ItemPriceRangeGroupExtension::Min(ItemPriceRangeGroup::A5)))
        return Rate(ItemPriceRangeGroup::A5, isBidding);
    return 0.0f;
}

void ItemsPriceCalculationHandler::CalculateBiddingRange(const AuctionGroup* auctionGroup) {
    itemGroupMaxBiddingRange = 0.0f;
    itemGroupMinBiddingRange = 0.0f;
    itemGroupTotalMarketValue = 0.0f;
    // Items of $50 and $200 have rates 0.3 and 0.25: the top is 65 + 250 = 315, the bottom 35 +
    // 150 = 185, the market value 250 and the opening bid 150.
    ForEachItem(auctionGroup, [](AuctionItem& item) {
        float b = static_cast<float>(item.BaseMarketPrice());
        float p = GetPercentageForPriceRange(b, true);
        itemGroupMaxBiddingRange += (p + 1.0f) * b;
        itemGroupMinBiddingRange += (1.0f - p) * b;
        itemGroupTotalMarketValue += b;
    });
    biddingStartPrice = Money::Cents(itemGroupTotalMarketValue + itemGroupTotalMarketValue * -0.4f);
}

void ItemsPriceCalculationHandler::CalculateItemSellingPrice(const AuctionGroup* auctionGroup) {
    ForEachItem(auctionGroup, [](AuctionItem& item) {
        float b = static_cast<float>(item.BaseMarketPrice());
        float s = GetPercentageForPriceRange(b, false);
        // A $200 item is in A2, so it sells for 1.4 times its base, $280, and adds $80 to the
        // profit.
        item.SetItemSellingPrice(Money::Cents((s + 1.0f) * b));
    });
}

void ItemsPriceCalculationHandler::CalculateItemsProfit(const AuctionGroup* auctionGroup) {
    itemsTotalProfit = 0.0f;
    ForEachItem(auctionGroup, [](AuctionItem& item) {
        itemsTotalProfit += item.ItemSellingPrice() - static_cast<float>(item.BaseMarketPrice());
    });
}

float ItemsPriceCalculationHandler::AIBidIncrementalAmount() {
    // Comes to about 8 % of the market value: (250 - 150) / 5 = 20 for a $250 lot. It is 0 until a
    // lot has been valued.
    return (itemGroupTotalMarketValue - biddingStartPrice) / 5.0f;
}

}  // namespace bidtown
