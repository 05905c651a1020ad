/*
 * Sells single items in the loaded town and follows what a sale touches: cash, the fly-up text,
 * the inventory, the sold flags in memory and the save file on disk. The helpers go through the
 * managers' singletons, so SetUp loads the town before any of them is called. The tests cover a
 * plain sale, a second sale of the same item, and an item that belongs to the current lot.
 */
#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AuctionManager.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "src/game/SellItemCommand.h"
#include "support/SellingTownTest.h"

using namespace bidtown;
using namespace engine;

namespace {

class SellItemCommandTest : public testing_support::SellingTownTest {
protected:
    void SetUp() override {
        SellingTownTest::SetUp();
        LoadTown();
    }
    static int Cash() { return EconomyManager::Instance()->TotalCashAmount(); }
    static void Sell(AuctionItem* item) { SellItemCommand(item, &Inventory()).Execute(); }
    // An item's ID can carry several flags, one for each lot it was sold from, so a sold flag
    // counts only if it also matches this item's area and unit.
    static bool SoldInSave(const AuctionItem& item) {
        for (const AuctionItemData& flag : *AuctionDataManager::Instance()->GetAuctionItemData(item.ItemID()))
            if (flag.isAuctionItemSold && flag.AppliesTo(item.AuctionAreaNumber(), item.AuctionUnitNumber())) return true;
        return false;
    }
};

TEST_F(SellItemCommandTest, ASalePaysTheTruncatedPriceDestroysTheItemAndSavesItSoldForItsUnit) {
    auto items = Lot(1, 1, 4);
    AuctionItem* chair = items[0];
    chair->SetItemSellingPrice(149.9f);
    Inventory().AddItems(items);
    // Compared as a difference, so the test does not depend on how much cash the town starts with.
    // A price of 149.9 must add 149, not 150.
    const int before = Cash();
    Sell(chair);

    EXPECT_EQ(Cash(), before + 149) << "the price is truncated to whole dollars";
    EXPECT_EQ(Hub().cashDisplayTxtTween->text(), "+<b>149</b>") << "the sale's fly-up shows the same amount";
    EXPECT_EQ(Hub().cashDisplayTweenCVG->alpha(), 1.0f);
    // The raw pointer stays non-null after the item is destroyed; a Ref made from it reads as
    // false, which is what tells the two states apart.
    EXPECT_FALSE(Ref<AuctionItem>(chair)) << "the item is destroyed";
    EXPECT_EQ(Inventory().inventory.size(), items.size() - 1);
    EXPECT_TRUE(log.Contains("not in tween Item Sold: " + chair->ItemName(), true));

    const auto& flags = *AuctionDataManager::Instance()->GetAuctionItemData(chair->ItemID());
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0], (AuctionItemData{chair->ItemID(), true, 1, 4}));
    // Reading the file back shows that the sale itself wrote the save, not just the flags in
    // memory.
    std::string file;
    ASSERT_TRUE(File::ReadAllText(AuctionDataManager::FilePath(), file));
    EXPECT_NE(file.find("\"auctionUnitNumber\": 4"), std::string::npos) << file;
}

TEST_F(SellItemCommandTest, SellingAnItemTwiceFailsPaysNothingAndStillClosesAnEmptiedPanel) {
    auto items = Lot();
    Inventory().AddItems(items[0]);
    Inventory().AddItems(items[1]);
    // Opened by hand, so that the test can watch a sale close it: it stays up while one item is
    // left and goes once the inventory is empty.
    Hub().SetItemSellingActiveState(true);
    Sell(items[0]);
    EXPECT_TRUE(Hub().itemSellingPanel->activeSelf()) << "one of two sold: the panel stays";
    const int afterFirst = Cash();
    std::string saved;
    File::ReadAllText(AuctionDataManager::FilePath(), saved);

    Inventory().RemoveItems(items[1]);  // knocked off the bed while the panel was open
    // The first item is no longer in the inventory, so this sale fails. The emptied panel must
    // close all the same, which means the check for an empty vehicle cannot depend on a successful
    // sale.
    Sell(items[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to Sell Item", true));
    EXPECT_EQ(Cash(), afterFirst);
    std::string again;
    File::ReadAllText(AuctionDataManager::FilePath(), again);
    EXPECT_EQ(again, saved) << "a failed sale saves nothing";
    EXPECT_FALSE(Hub().itemSellingPanel->activeSelf()) << "the vehicle is empty, so the panel closes";
    EXPECT_TRUE(Hub().fpControlCV->interactable()) << "and the walking controls are back";
}

TEST_F(SellItemCommandTest, AnItemOfTheCurrentLotLeavesTheLotsList) {
    auto items = Lot();
    AuctionGroup* lot = items[0]->transform()->parent()->GetComponent<AuctionGroup>();
    // No auction has run in this test, so the lot is made the current one by hand; the sale is
    // then expected to take the item off that lot's list.
    Director().auctionManager->auctionGroup = lot;
    Inventory().AddItems(items[0]);
    const std::size_t count = lot->AuctionItems().size();
    Sell(items[0]);
    EXPECT_EQ(lot->AuctionItems().size(), count - 1);
    EXPECT_TRUE(items[0]->IsItemSold());
    EXPECT_TRUE(SoldInSave(*items[0]));
}

}  // namespace
