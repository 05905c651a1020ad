/*
 * Runs the selling panel and the inventory display on the loaded town, mostly by invoking the
 * click events of their buttons. Tests put items into the shared inventory, open a panel through
 * the hub, which builds the rows, then compare rows, labels and visibility with what was put in. A
 * sale pressed in the selling panel also has to show up in the inventory display, in the cash
 * labels and, while the tutorial runs, in the tutorial's step events. Rows are looked up by item
 * pointer, because items from different units can share an ID.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/TextLabel.h"
#include "src/game/EconomyManager.h"
#include "src/ui/ItemInventoryDisplayPanelUI.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/tutorial/TutorialManager.h"
#include "support/SellingTownTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// An item with the values a test names.
class PricedItem : public AuctionItem {
public:
    // The item sprite is built from the name, so "Vase" gives "items/Vase". The header sprite is
    // the same for every rarity, so a check on it says nothing about the rarity passed in.
    void Set(const std::string& name, int market, float price, ItemRarity rarity, int id) {
        SetItemName(name);
        SetBaseMarketPrice(market);
        SetItemSellingPrice(price);
        SetRarity(rarity);
        SetItemSprite("items/" + name);
        SetRarityHeaderSprite("rarity_header/rare");
        SetItemID(id);
    }
};

class SellingPanelsTest : public testing_support::SellingTownTest {
protected:
    // The base fixture goes first and the town is loaded on top of it, so each test here starts
    // with the hub, the inventory and the director of a loaded town.
    void SetUp() override {
        SellingTownTest::SetUp();
        LoadTown();
    }
    static int SellingRows() { return Rows(Hub().itemSellingPanelContent); }
    static int InventoryRows() { return Rows(Hub().inventoryDisplayPanelContent); }
    /// Presses the sell button of the row showing `item`.
    static void PressSell(AuctionItem* item) {
        // The rows are walked to find the one whose item pointer matches. The click can shrink
        // this very list, so the method returns straight after it instead of going on with the
        // loop. Empty entries are skipped.
        for (const auto& row : Hub().itemSellingPanelUIs)
            if (row && row->item.Get() == item) {
                row->itemSellBtn->onClick.Invoke();
                return;
            }
        // This failure is not fatal: the test goes on, so a missing row is reported here and
        // usually again in the counts that follow.
        ADD_FAILURE() << "no selling row for " << item->ItemName();
    }
    static bool ShowsInventoryRowFor(const AuctionItem* item) {
        // Compares pointers, not IDs; a check by ID would accept the row of a twin from another
        // unit.
        for (const auto& row : Hub().itemInventoryDisplayPanelUIs)
            if (row && row->item.Get() == item) return true;
        return false;
    }
};

TEST_F(SellingPanelsTest, SellingRowsFollowTheVehicleAcrossOpeningsAndSales) {
    auto lot = Lot(1);
    Inventory().AddItems({lot[0], lot[1], lot[2]});
    Hub().SetItemSellingActiveState(true);
    ASSERT_EQ(SellingRows(), 3);
    EXPECT_EQ(Hub().itemSellingPanelContent->GetChild(0)->gameObject()->name(), "SellRow" + std::to_string(lot[0]->ItemID()));

    PressSell(lot[0]);
    PressSell(lot[1]);
    // One frame passes before the count, which leaves room for row objects that are removed at the
    // end of a frame.
    Frames(1);
    EXPECT_EQ(SellingRows(), 1) << "a sale takes its row away";
    // The content's children and the hub's list are counted separately, since a row could leave
    // one and stay behind in the other.
    EXPECT_EQ(Hub().itemSellingPanelUIs.size(), 1u);
    Hub().SetItemSellingActiveState(false);

    Inventory().AddItems({lot[3], lot[4]});
    // One unsold item and two new ones make three rows. Rebuilding without clearing the old row
    // would give four, and adding nothing for the new items would leave one.
    Hub().SetItemSellingActiveState(true);
    EXPECT_EQ(SellingRows(), 3) << "one row per item: the unsold one keeps its row";
    Hub().SetItemSellingActiveState(false);
    Inventory().AddItems(lot[5]);
    Hub().SetItemSellingActiveState(true);
    EXPECT_EQ(SellingRows(), 4);
    EXPECT_EQ(Hub().itemSellingPanelUIs.size(), 4u);
}

TEST_F(SellingPanelsTest, ARowShowsMarketValuePriceAndTheProfitInGreen) {
    // This item comes from no lot, so the expected texts below rest on the values given here
    // alone.
    auto* item = GameObject::Create("Vase")->AddComponent<PricedItem>();
    item->Set("Vase", 120, 150.5f, ItemRarity::Rare, 77);
    Inventory().AddItems(item);
    Hub().SetItemSellingActiveState(true);
    ASSERT_EQ(Hub().itemSellingPanelUIs.size(), 1u);
    const ItemSellingPanelUI& row = *Hub().itemSellingPanelUIs[0];
    EXPECT_EQ(row.itemName->text(), "Vase");
    EXPECT_EQ(row.itemRarityTxt->text(), "Rare");
    EXPECT_EQ(row.itemRarityInfoColoredHeaderImg->sprite(), "rarity_header/rare");
    EXPECT_EQ(row.itemImage->sprite(), "items/Vase");
    EXPECT_EQ(row.marketValueAmountTxt->text(), "$120");
    EXPECT_EQ(row.sellingValueAmountTxt->text(), "$150.5");
    // The profit is the selling price less the market value: 150.5 - 120 = 30.5. The colour tag
    // wraps the number only, so the dollar sign stays outside it.
    EXPECT_EQ(row.profitAmountTxt->text(), " Profit: $<color=#61D31C>30.5</color>");

    // Single precision leaves noise past the cents (1400 x 1.2 is 1680.0001); the tag shows cents at most.
    item->Set("Piano", 1400, 1400.0f * 1.2f, ItemRarity::Special, 78);
    // Filling the same row again must replace its old texts, and the reference taken above still
    // names that row. The profit is now 1680 - 1400 = 280, shown without decimals.
    Hub().itemSellingPanelUIs[0]->SetItem(*item);
    EXPECT_EQ(row.sellingValueAmountTxt->text(), "$1680");
    EXPECT_EQ(row.profitAmountTxt->text(), " Profit: $<color=#61D31C>280</color>");
}

TEST_F(SellingPanelsTest, TheInventoryDisplayDropsTheRowOfASoldItemAndOnlyThat) {
    auto first = Lot(1, 0, 0);
    auto twin = Lot(1, 0, 1);  // the same group in another unit: the same item IDs
    // Here first[0] and twin[0] share an ID but are separate objects, which is what tells removal
    // by item from removal by ID.
    Inventory().AddItems({first[0], first[1], twin[0]});
    Hub().SetDisplayInventoryPanelActiveState(true);
    ASSERT_EQ(InventoryRows(), 3);
    EXPECT_FALSE(Hub().inventoryDisplayPanelEmptyGO->activeSelf());
    EXPECT_EQ(Hub().itemInventoryDisplayPanelUIs[0]->itemNameTxt->text(), first[0]->ItemName());
    EXPECT_EQ(Hub().itemInventoryDisplayPanelUIs[0]->itemID, first[0]->ItemID());
    EXPECT_TRUE(Hub().navHudCanvasGO->activeSelf() == false);
    Hub().SetDisplayInventoryPanelActiveState(false);

    Hub().SetItemSellingActiveState(true);
    // The sale happens while the inventory display is closed, so its row for the sold item is
    // already out of date when the display opens again.
    PressSell(first[0]);
    Hub().SetItemSellingActiveState(false);
    Hub().SetDisplayInventoryPanelActiveState(true);
    Frames(1);
    // Three rows less the sold one leave two. Removal by ID would also take the twin and leave
    // one.
    EXPECT_EQ(InventoryRows(), 2);
    EXPECT_TRUE(ShowsInventoryRowFor(twin[0])) << "the twin with the sold item's ID keeps its row";
    EXPECT_TRUE(ShowsInventoryRowFor(first[1]));
    Hub().SetDisplayInventoryPanelActiveState(false);

    // The list is emptied directly, without any sale, so the display has to notice on opening that
    // its two remaining rows have no item behind them.
    Inventory().inventory.clear();
    Hub().SetDisplayInventoryPanelActiveState(true);
    Frames(1);
    EXPECT_EQ(InventoryRows(), 0);
    EXPECT_TRUE(Hub().inventoryDisplayPanelEmptyGO->activeSelf());
    EXPECT_TRUE(log.Contains("SetDisplayInventoryPanelActiveState--Dont have Items in inventory", true));
}

TEST_F(SellingPanelsTest, OpeningEmptyHidesTheWalkingHudAndClosingRefreshesCashAndLeavesTheShopView) {
    // The shop view is switched on first, so that the check after closing proves that closing
    // switched it off.
    Director().SetPawnShopCamActiveSet(true);
    Hub().SetItemSellingActiveState(true);
    EXPECT_TRUE(log.Contains("SetItemSellingActiveState--Dont have Items in inventory", true));
    EXPECT_TRUE(Hub().itemSellingPanel->activeSelf());
    EXPECT_EQ(SellingRows(), 0);
    EXPECT_TRUE(Hub().itemSellingPanelEmptyGO->activeSelf()) << "the panel says the truck is empty";
    // Hiding the walking controls takes both settings: alpha 0 makes them invisible, and not
    // blocking raycasts lets touches pass through to what lies behind.
    EXPECT_FALSE(Hub().fpControlCV->blocksRaycasts());
    EXPECT_EQ(Hub().fpControlCV->alpha(), 0.0f);
    EXPECT_FALSE(Hub().commonGameplayUIGO->activeSelf());
    EXPECT_TRUE(Hub().eventPanelisActive);

    // No sale changes the cash in this test, so a label that was merely left alone could already
    // be right. The placeholder text makes the refresh visible.
    Hub().cashAmountTxt->SetText("stale");
    Hub().itemSellingPanelCloseBtn->onClick.Invoke();
    EXPECT_FALSE(Hub().itemSellingPanel->activeSelf());
    EXPECT_EQ(Hub().cashAmountTxt->text(), std::to_string(EconomyManager::Instance()->TotalCashAmount()))
        << "closing refreshes the cash labels even when nothing was sold";
    EXPECT_FALSE(Director().pawnShopVitualCamGO->activeSelf());
    EXPECT_TRUE(Hub().commonGameplayUIGO->activeSelf());
    EXPECT_EQ(Hub().fpControlCV->alpha(), 1.0f);
}

TEST_F(SellingPanelsTest, TheHudsInventoryButtonAndTheCloseButtonsAreBound) {
    Hub().inventoryDiplayBtn->onClick.Invoke();
    EXPECT_TRUE(Hub().inventoryDisplayPanelGO->activeSelf());
    // The button is found by its object name, as a script would find it; the assertion stops the
    // test before a null result is used.
    GameObject* close = GameObject::Find("inventoryDisplayPanelCloseBtn");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(Hub().inventoryDisplayPanelGO->activeSelf());
    EXPECT_TRUE(Hub().navHudCanvasGO->activeSelf());
}

TEST_F(SellingPanelsTest, TutorialSalesMoveTheTutorialOnAndTheSixthFinishesItsSellingStep) {
    // The tutorial must count as unfinished before the first sale, since the step events expected
    // below belong to a running tutorial.
    PrefManager::SetIsTutorialCompleted(0);
    TutorialManager* tutorial = TutorialManager::Instance();
    ASSERT_NE(tutorial, nullptr);
    std::vector<std::pair<int, bool>> steps;
    TutorialManager::onTutorialNextStep.Add(tutorial, [&](int step, bool next) { steps.emplace_back(step, next); });
    auto lot = Lot(1);
    auto more = Lot(2);
    // One item from a second lot takes the number of sales past six, so the test also covers a
    // sale made after the selling step is finished.
    lot.push_back(more[0]);
    Inventory().AddItems(lot);
    Hub().SetItemSellingActiveState(true);
    for (AuctionItem* item : lot) PressSell(item);

    ASSERT_EQ(steps.size(), lot.size());
    // The index starts at zero: i = 4 is the fifth sale and still expects (14, false), while i = 5
    // is the sixth and expects (0, true), as do later ones.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i], i < 5 ? std::make_pair(14, false) : std::make_pair(0, true)) << "sale " << i + 1;
    EXPECT_EQ(tutorial->totalItemSoldTutoral, TutorialManager::kTutorialItemsToSell) << "the count stops at six";
}

}  // namespace
