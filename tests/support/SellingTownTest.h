#pragma once

#include <string>
#include <vector>

#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/game/InventoryManager.h"
#include "support/TownFixture.h"

namespace testing_support {

/// The real town past the tutorial, with lots built from the content's item groups to put on
/// the truck's inventory the way the truck bed does, through InventoryManager.
class SellingTownTest : public TownFixture {
protected:
    /// Loads the town and lets its components start.
    static void LoadTown() {
        LoadTownPastTutorial();
        Frames(2);
    }
    static bidtown::UIManager& Hub() { return *bidtown::UIManager::Instance(); }
    static bidtown::GameManager& Director() { return *bidtown::GameManager::Instance(); }
    static bidtown::InventoryManager& Inventory() { return *Director().inventoryManager; }

    /// The items of a freshly built and valued lot of `group`, standing in (area, unit).
    static std::vector<bidtown::AuctionItem*> Lot(int group = 1, int area = 0, int unit = 0) {
        bidtown::AuctionGroup* lot = bidtown::ItemFactory::CreateItemGroup("ItemsGroup" + std::to_string(group));
        bidtown::ItemsPriceCalculationHandler::CalculateItemSellingPrice(lot);
        std::vector<bidtown::AuctionItem*> items;
        for (const auto& item : lot->AuctionItems()) {
            item->SetAuctionUnit(area, unit);
            items.push_back(item.Get());
        }
        return items;
    }
    /// The rows under a panel's content.
    static int Rows(const engine::Ref<engine::Transform>& content) { return content->childCount(); }
};

}  // namespace testing_support
