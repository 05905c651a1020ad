#include "src/auction/ItemsPriceCalculationHandler.h"

#include "LotFixture.h"
#include "src/auction/ItemPriceRangeDefination.h"
#include "src/auction/ItemPriceRangeGroupExtension.h"
#include "support/EngineTest.h"

using namespace bidtown;
using testing_support::EngineTest;
using testing_support::MakeLot;
using H = ItemsPriceCalculationHandler;

namespace {

void Value(const AuctionGroup* lot) {
    H::CalculateBiddingRange(lot);
    H::CalculateItemSellingPrice(lot);
    H::CalculateItemsProfit(lot);
}

float SellingPrice(const AuctionGroup* lot, std::size_t index) { return lot->AuctionItems().at(index)->ItemSellingPrice(); }

}  // namespace

// The three-item lot the balance was designed around; every figure must come out exactly,
// since the bidding screen shows them and parses them back.
TEST_F(EngineTest, ValuationOfTheReferenceLotIsExact) {
    AuctionGroup* lot = MakeLot({50, 150, 500});
    Value(lot);

    EXPECT_EQ(H::ItemGroupMaxBiddingRange(), 802.5f);
    EXPECT_EQ(H::ItemGroupMinBiddigRange(), 597.5f);
    EXPECT_EQ(H::ItemGroupTotalMarketValue(), 700.0f);
    EXPECT_EQ(H::BiddingStartingPrice(), 420.0f);
    EXPECT_EQ(SellingPrice(lot, 0), 75.0f);
    EXPECT_EQ(SellingPrice(lot, 1), 210.0f);
    EXPECT_EQ(SellingPrice(lot, 2), 600.0f);
    EXPECT_EQ(H::ItemsTotalProfit(), 185.0f);
    EXPECT_EQ(H::AIBidIncrementalAmount(), 56.0f);
}

TEST(ItemPriceBands, EachEdgeFallsInTheBandItNames) {
    struct Row {
        float basePrice;
        float bidding;
        float selling;
    };
    const Row rows[] = {
        {1, 0.3f, 0.5f},    {100, 0.3f, 0.5f},  {101, 0.25f, 0.4f}, {200, 0.25f, 0.4f}, {201, 0.2f, 0.3f},
        {300, 0.2f, 0.3f},  {301, 0.15f, 0.25f}, {400, 0.15f, 0.25f}, {401, 0.1f, 0.2f}, {100000, 0.1f, 0.2f},
        {0, 0.0f, 0.0f},    {-25, 0.0f, 0.0f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.basePrice);
        EXPECT_EQ(H::GetPercentageForPriceRange(row.basePrice, true), row.bidding) << "bidding column";
        EXPECT_EQ(H::GetPercentageForPriceRange(row.basePrice, false), row.selling) << "selling column";
    }
}

TEST(ItemPriceBands, TableBoundsAndOpenTopBand) {
    EXPECT_EQ(ItemPriceRangeDefination::itemPriceRanges().size(), 5u);
    EXPECT_EQ(ItemPriceRangeGroupExtension::Min(ItemPriceRangeGroup::A2), 101);
    EXPECT_EQ(ItemPriceRangeGroupExtension::Max(ItemPriceRangeGroup::A4), 400);
    EXPECT_EQ(ItemPriceRangeGroupExtension::Min(ItemPriceRangeGroup::A5), 401);
    EXPECT_FALSE(ItemPriceRangeGroupExtension::Max(ItemPriceRangeGroup::A5).has_value());
}

// An unpriced item has no markup: it sells at its base price and adds its full price to both
// ends of the range.
TEST_F(EngineTest, ItemWithoutPositivePriceGetsNoMarkup) {
    AuctionGroup* lot = MakeLot({0, -10, 100});
    Value(lot);
    EXPECT_EQ(SellingPrice(lot, 0), 0.0f);
    EXPECT_EQ(SellingPrice(lot, 1), -10.0f);
    EXPECT_EQ(H::ItemGroupMaxBiddingRange(), -10.0f + 130.0f);
    EXPECT_EQ(H::ItemGroupMinBiddigRange(), -10.0f + 70.0f);
    EXPECT_EQ(H::ItemsTotalProfit(), 50.0f);
}

// Results are shared by the whole game, so a new lot must overwrite every one of them,
// including the ones an empty lot sets to zero.
TEST_F(EngineTest, ValuingAnotherLotReplacesEveryResult) {
    Value(MakeLot({50, 150, 500}));
    AuctionGroup* second = MakeLot({250});
    Value(second);
    EXPECT_EQ(H::ItemGroupMaxBiddingRange(), 300.0f);
    EXPECT_EQ(H::ItemGroupMinBiddigRange(), 200.0f);
    EXPECT_EQ(H::ItemGroupTotalMarketValue(), 250.0f);
    EXPECT_EQ(H::BiddingStartingPrice(), 150.0f);
    EXPECT_EQ(SellingPrice(second, 0), 325.0f);
    EXPECT_EQ(H::ItemsTotalProfit(), 75.0f);
    EXPECT_EQ(H::AIBidIncrementalAmount(), 20.0f);

    Value(MakeLot({}));
    EXPECT_EQ(H::ItemGroupMaxBiddingRange(), 0.0f);
    EXPECT_EQ(H::ItemGroupMinBiddigRange(), 0.0f);
    EXPECT_EQ(H::BiddingStartingPrice(), 0.0f);
    EXPECT_EQ(H::ItemsTotalProfit(), 0.0f);
    EXPECT_EQ(H::AIBidIncrementalAmount(), 0.0f);
}

// An entry whose item object is gone counts for nothing instead of being dereferenced.
TEST_F(EngineTest, ValuationSkipsItemsWhoseObjectIsGone) {
    AuctionGroup* lot = MakeLot({50, 150});
    engine::Destroy(lot->AuctionItems()[0]->gameObject());
    Value(lot);
    EXPECT_EQ(H::ItemGroupTotalMarketValue(), 150.0f);
    EXPECT_EQ(H::ItemsTotalProfit(), 60.0f);
}
