/*
 * Writes a save by hand, loads the town from it and looks through the rebuilt units for the chair,
 * to pin which sold flags hide an item in which won unit. A test calls SaveWithFlags before
 * LoadTown, and HasChair then searches the objects under the unit's spawn point. Both units come
 * from item group 1, so the item ID can't tell them apart; only the flag's area and unit numbers
 * can.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/File.h"
#include "src/auction/AuctionManager.h"
#include "src/game/AuctionDataManager.h"
#include "support/SellingTownTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// Two won units of area 1 filled from the same item group, so their items share IDs; the
/// Wooden Chair (ID 101) of one of them was sold.
class SoldFlagRebuildTest : public testing_support::SellingTownTest {
protected:
    static constexpr int kChair = 101;

    // The flags go into the JSON array as they are, so several must be separated by commas with
    // none after the last. The won count of 2 matches the two units listed in the file.
    static void SaveWithFlags(const std::string& flags) {
        PrefManager::SetAuctionArea1WonUnitNumbers(2);
        ASSERT_TRUE(File::WriteAllText(AuctionDataManager::FilePath(), R"({"auctionDataList": [
            {"auctionAreaNumber": 0, "auctionUnitsWon": [
                {"auctionUnitNumberWon": 0, "itemGroupNumberWon": 1},
                {"auctionUnitNumberWon": 1, "itemGroupNumberWon": 1}]},
            {"auctionItemID": 101, "auctionItemDatas": [)" + flags + "]}]}"));
    }
    /// Whether unit `unit` of area 1 was rebuilt with the chair.
    static bool HasChair(int unit) {
        Transform* place = Director().auctionManager->auctionAreaSpawnPoints[0].itemGroupSpawnPoints[unit].Get();
        for (AuctionItem* item : place->gameObject()->GetComponentsInChildren<AuctionItem>(true))
            if (item->ItemID() == kChair) return true;
        return false;
    }
};

// The first two rows differ only in the area number, 0 against 2, so a match on unit 1 alone must
// not hide the chair.
TEST_F(SoldFlagRebuildTest, ASoldFlagHidesTheItemOnlyInTheUnitItNamesAndAnOldFlagInEvery) {
    struct Case {
        const char* name;
        const char* flags;
        bool chairInUnit0, chairInUnit1;
    } cases[] = {
        {"flag of unit 1", R"({"auctionItemID": 101, "isAuctionItemSold": true, "auctionAreaNumber": 0, "auctionUnitNumber": 1})",
         true, false},
        {"flag of another area's unit 1",
         R"({"auctionItemID": 101, "isAuctionItemSold": true, "auctionAreaNumber": 2, "auctionUnitNumber": 1})", true, true},
        {"flag written before units were recorded", R"({"auctionItemID": 101, "isAuctionItemSold": true})", false, false},
        {"unsold flag of unit 0",
         R"({"auctionItemID": 101, "isAuctionItemSold": false, "auctionAreaNumber": 0, "auctionUnitNumber": 0})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveWithFlags(c.flags);
        LoadTown();
        EXPECT_EQ(HasChair(0), c.chairInUnit0);
        EXPECT_EQ(HasChair(1), c.chairInUnit1);
    }
}

TEST_F(SoldFlagRebuildTest, AUnitAuctionedAgainIsRebuiltWholeWhileItsTwinKeepsItsSale) {
    SaveWithFlags(R"({"auctionItemID": 101, "isAuctionItemSold": true, "auctionAreaNumber": 0, "auctionUnitNumber": 0},
                     {"auctionItemID": 101, "isAuctionItemSold": true, "auctionAreaNumber": 0, "auctionUnitNumber": 1})");
    LoadTown();
    // Both chairs must be gone at first, or the last check on unit 1 would pass without the new
    // auction having changed anything.
    ASSERT_FALSE(HasChair(0));
    ASSERT_FALSE(HasChair(1));
    // Unit 1's new auction ends (the turn cycle records it among the ended units).
    AuctionDataManager::Instance()->SaveAuctionData(0, 1, 1, true);
    // SaveWithFlags is not called again before this load, as it would write over what
    // SaveAuctionData has just recorded.
    LoadTown();
    EXPECT_FALSE(HasChair(0)) << "the other unit's sale still stands";
    EXPECT_TRUE(HasChair(1)) << "the new lot is rebuilt whole";
}

}  // namespace
