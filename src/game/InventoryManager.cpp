/*
 * Keeps the bed's items in arrival order and matches them by object identity, not by content.
 */
#include "src/game/InventoryManager.h"

#include <algorithm>

namespace bidtown {

void InventoryManager::AddItems(AuctionItem* item) { inventory.emplace_back(item); }

void InventoryManager::AddItems(const std::vector<AuctionItem*>& items) {
    for (AuctionItem* item : items) AddItems(item);
}

bool InventoryManager::RemoveItems(AuctionItem* item) {
    auto found = std::find_if(inventory.begin(), inventory.end(),
                              [item](const engine::Ref<AuctionItem>& entry) { return entry.Get() == item; });
    if (found == inventory.end()) return false;
    // Erases one entry only, so an item added twice is still listed after one removal.
    inventory.erase(found);
    return true;
}

std::vector<engine::Ref<AuctionItem>>* InventoryManager::GetInventoryItems() {
    // Points at the member itself, so callers see later changes.
    return inventory.empty() ? nullptr : &inventory;
}

}  // namespace bidtown
