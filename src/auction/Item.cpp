/*
 * Passes the template values through the inherited setters; `ItemFactory` calls it once per item
 * of a new lot.
 */
#include "src/auction/Item.h"

namespace bidtown {

void Item::SetItemData() {
    SetItemName(_itemName);
    SetBaseMarketPrice(_baseMarketPrice);
    SetCategory(_category);
    SetRarity(_rarity);
    SetItemSprite(_itemSprite);
    SetRarityHeaderSprite(_rarityHeaderSprite);
    SetItemID(_itemID);
}

}  // namespace bidtown
