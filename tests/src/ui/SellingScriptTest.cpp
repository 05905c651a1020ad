/*
 * Plays one whole visit to the pawn shop through scripted taps, then checks what the visit left in
 * storage. Two of three items are sold from the panel and the third must remain on the truck. The
 * first script covers the sales and the opening of the inventory display, and the second covers
 * the row made by that opening. At the end the stored cash and the auction data file are compared
 * with values noted before the first sale.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/File.h"
#include "src/auction/Bidder.h"
#include "src/game/AuctionDataManager.h"
#include "src/game/EconomyManager.h"
#include "support/ScriptRun.h"
#include "support/SellingTownTest.h"

using namespace bidtown;
using namespace engine;

namespace {

/// The pawn shop's panels on the real town, played through their on-screen buttons by a script
/// (the names a player's script uses: SellRow<item ID>/itemSellBtn, itemSellingPanelCloseBtn,
/// inventoryDiplayBtn, InventoryRow<item ID>, inventoryDisplayPanelCloseBtn).
class SellingScriptTest : public testing_support::SellingTownTest {
protected:
    // A script that ran without trouble gives an empty problem text. The expectation is not fatal,
    // so the checks after a failed script still run and help to narrow it down.
    static void Play(const std::string& text) { EXPECT_EQ(testing_support::ProblemOf(*testing_support::RunScript(text)), ""); }
    // The name depends on the ID alone, so two items with the same ID would get the same row name.
    // Taking all the items from one lot avoids that here.
    static std::string Row(const AuctionItem* item) { return "SellRow" + std::to_string(item->ItemID()); }
    static int Price(const AuctionItem* item) { return Bidder::WholeDollars(item->ItemSellingPrice()); }
};

TEST_F(SellingScriptTest, APlayerSellsAllButOneItemFromThePanelAndTheSaveFileKeepsTheSales) {
    LoadTown();
    auto lot = Lot(1, 0, 2);
    AuctionItem* chair = lot[0];
    AuctionItem* lamp = lot[1];
    AuctionItem* toolbox = lot[2];
    Inventory().AddItems({chair, lamp, toolbox});
    const int cash = EconomyManager::Instance()->TotalCashAmount();
    // The IDs are copied before the sales, so the file checks at the end need nothing from the
    // sold items.
    const int chairID = chair->ItemID(), lampID = lamp->ItemID(), toolboxID = toolbox->ItemID();
    // Each price is turned into whole dollars before it is added. Adding the fractional prices
    // first could give another total.
    const std::string paid = std::to_string(cash + Price(chair) + Price(lamp));
    // What the dealer does when the player talks to him.
    Director().SetPawnShopCamActiveSet(true);
    Hub().SetItemSellingActiveState(true);

    const std::string c = Row(chair), l = Row(lamp), t = Row(toolbox);
    // After each sale the script waits for the sold row to disappear before it taps the next one.
    // The whole text, with names and expected cash, is put together before the script starts.
    Play("expect visible itemSellingPanel and hidden fpControlCV and hidden inventoryDiplayBtn\n"
         "tap " + c + "/itemSellBtn\n"
         "until hidden " + c + " 1\n"
         "tap " + l + "/itemSellBtn\n"
         "until hidden " + l + " 1\n"
         "expect state cash == " + paid + " and visible itemSellingPanel and visible " + t + "\n"
         "expect state inventory.count == 1 and state inventory.items contains \"" + toolbox->ItemName() + "\"\n"
         "expect state selling.rows contains \"" + toolbox->ItemName() + "\" and not state selling.rows contains \"" +
         chair->ItemName() + "\"\n"
         "tap itemSellingPanelCloseBtn\n"
         "expect hidden itemSellingPanel and visible fpControlCV\n"
         "tap inventoryDiplayBtn\n"
         "expect visible inventoryDisplayPanelGO\n");
    // Its rows are made as it opens, so a second script names them.
    EXPECT_EQ(Rows(Hub().inventoryDisplayPanelContent), 1) << "only the unsold item is on the truck";
    const std::string row = "InventoryRow" + std::to_string(toolboxID);
    Play("expect visible " + row + " and text " + row + "/itemNameTxt == \"" + toolbox->ItemName() + "\"\n"
         "tap inventoryDisplayPanelCloseBtn\n"
         "expect hidden inventoryDisplayPanelGO\n");

    EXPECT_EQ(PrefManager::TotalCash(), std::stoi(paid));
    std::string text;
    ASSERT_TRUE(File::ReadAllText(AuctionDataManager::FilePath(), text));
    const nlohmann::json file = nlohmann::json::parse(text);
    // An ID can occur in several units, so a record counts only if its area is 0 and its unit is 2
    // as well, matching the lot taken above. If no entry matches, the item counts as unsold.
    auto sold = [&](int id) {
        for (const auto& record : file["auctionDataList"])
            for (const auto& flag : record["auctionItemDatas"])
                if (flag["auctionItemID"] == id && flag["isAuctionItemSold"] == true && flag["auctionAreaNumber"] == 0 &&
                    flag["auctionUnitNumber"] == 2)
                    return true;
        return false;
    };
    EXPECT_TRUE(sold(chairID) && sold(lampID)) << text;
    // The unsold item is checked too; otherwise a save that marked the whole lot as sold would
    // pass.
    EXPECT_FALSE(sold(toolboxID)) << text;
}

}  // namespace
