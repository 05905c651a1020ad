#include "src/game/InventoryManager.h"

namespace bidtown {

std::vector<engine::Ref<AuctionItem>>* InventoryManager::GetInventoryItems() {
    return inventory.empty() ? nullptr : &inventory;
}

}  // namespace bidtown
