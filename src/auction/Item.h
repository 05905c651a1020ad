#pragma once

#include <cstdint>
#include <string>

#include "src/auction/AuctionItem.h"

namespace bidtown {

/// The concrete item. Its underscore values are set on the item in its group template and
/// published by SetItemData when a lot is built.
class Item : public AuctionItem {
public:
    Item() = default;
    Item(const Item&) = default;

    /// Copies the template values into the item's data. The sold flag and the selling price
    /// are left alone: a fresh lot is never sold, and valuation fills the price.
    void SetItemData() override;

    /// Template values, published by SetItemData under the same names without the underscore.
    std::string _itemName;
    std::int32_t _baseMarketPrice = 0;
    ItemCategory _category = ItemCategory::Furniture;
    ItemRarity _rarity = ItemRarity::Common;
    std::string _itemSprite;
    std::string _rarityHeaderSprite;
    std::int32_t _itemID = 0;
    /// Kept with the template data but never published (see SetItemData).
    bool _isItemSold = false;
};

}  // namespace bidtown
