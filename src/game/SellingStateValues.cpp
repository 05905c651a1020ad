/*
 * Registers three readings of the selling state with the script state reader. Each reading is a
 * lambda that looks up its manager when it runs, so registering needs no manager to exist and no
 * pointer is kept between reads. An absent manager gives a null json value, while an inventory
 * that exists but is empty gives 0 and an empty list.
 */
#include "src/game/SellingStateValues.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/script/StateReader.h"
#include "src/game/GameManager.h"
#include "src/game/InventoryManager.h"
#include "src/ui/ItemSellingPanelUI.h"
#include "src/ui/UIManager.h"

namespace bidtown {

using engine::StateReader;
using nlohmann::json;

namespace {

InventoryManager* Inventory() {
    GameManager* director = GameManager::Instance();
    return director ? director->inventoryManager.Get() : nullptr;
}

// Null entries are left out here but counted by `inventory.count`, so the list can be shorter than
// the count.
std::vector<std::string> ItemNames(const InventoryManager& inventory) {
    std::vector<std::string> names;
    for (const auto& item : inventory.inventory)
        if (item) names.push_back(item->ItemName());
    return names;
}

}  // namespace

void SellingStateValues::Register() {
    StateReader::Add("inventory.count", [] {
        InventoryManager* inventory = Inventory();
        return inventory ? json(inventory->inventory.size()) : json();
    });
    StateReader::Add("inventory.items", [] {
        InventoryManager* inventory = Inventory();
        return inventory ? json(ItemNames(*inventory)) : json();
    });
    StateReader::Add("selling.rows", [] {
        UIManager* hub = UIManager::Instance();
        if (!hub || !hub->itemSellingPanelContent) return json();
        std::vector<std::string> names;
        // Children without a row component, or whose row has no item, are passed over.
        for (int i = 0; i < hub->itemSellingPanelContent->childCount(); ++i)
            if (auto* row = hub->itemSellingPanelContent->GetChild(i)->gameObject()->GetComponent<ItemSellingPanelUI>(); row && row->item)
                names.push_back(row->item->ItemName());
        return json(names);
    });
}

}  // namespace bidtown
