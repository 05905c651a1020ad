#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupLibrary.h"
#include "src/auction/ItemsPriceCalculationHandler.h"
#include "src/auction/OpponentLibrary.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/game/PrefManager.h"
#include "src/ui/UIManager.h"
#include "src/world/BuildList.h"
#include "support/EngineTest.h"

namespace testing_support {

/// The real town past the tutorial, with lots built from the content's item groups and put on
/// the truck's inventory the way the truck bed does, through InventoryManager.
class SellingTownTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bidtown::ItemGroupLibrary::RegisterAll();
        bidtown::OpponentLibrary::RegisterAll();
        bidtown::BuildList::Register();
        bidtown::PrefManager::SetIsTutorialCompleted(1);
    }
    static void LoadTown() {
        engine::SceneManager::LoadScene(engine::SceneManager::BuildIndexOf("Town"));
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
    /// Rows under a panel's content, live ones only.
    static int Rows(const engine::Ref<engine::Transform>& content) { return content->childCount(); }
};

}  // namespace testing_support
