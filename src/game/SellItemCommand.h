#pragma once

#include "engine/core/Ref.h"
#include "src/auction/AuctionItem.h"
#include "src/auction/ICommand.h"
#include "src/game/InventoryManager.h"

namespace bidtown {

/// Sells one item from the vehicle inventory to the pawn shop dealer: made for one sale and
/// dropped after it.
class SellItemCommand : public ICommand {
public:
    SellItemCommand(AuctionItem* item, InventoryManager* inventoryManager) : item(item), inventoryManager(inventoryManager) {}

    /// Takes the item out of the inventory, pays its selling price in whole dollars with the
    /// cash fly-up, destroys it and saves it as sold for the unit it came from. An item no
    /// longer in the inventory logs "Failed to Sell Item" and pays nothing. Either way an
    /// inventory left empty closes the selling panel.
    void Execute() override;

    /// The item to sell.
    engine::Ref<AuctionItem> item;
    /// The inventory it is sold from.
    engine::Ref<InventoryManager> inventoryManager;

private:
    void Sell(AuctionItem& sold);
};

}  // namespace bidtown
