#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "src/auction/ItemCategory.h"
#include "src/auction/ItemRarity.h"

namespace bidtown {

/// The data of one auctioned item, carried by every item object of a lot. Only the item classes
/// write it, except the selling price (valuation), the unit (placing the lot) and the sold flag (selling).
class AuctionItem : public engine::Component {
public:
    /// Display name.
    const std::string& ItemName() const { return itemName; }
    /// Market value in whole dollars; the input of every valuation.
    std::int32_t BaseMarketPrice() const { return baseMarketPrice; }
    /// Classification; nothing in the auction branches on it.
    ItemCategory Category() const { return category; }
    /// Shown by name when selling.
    ItemRarity Rarity() const { return rarity; }
    /// Name of the item's picture in the interface's sprite registry.
    const std::string& ItemSprite() const { return itemSprite; }
    /// What the dealer pays, in dollars; 0 until the lot is valued.
    float ItemSellingPrice() const { return itemSellingPrice; }
    /// Written by the valuation.
    void SetItemSellingPrice(float value) { itemSellingPrice = value; }
    /// Name of the rarity's coloured header picture in the sprite registry.
    const std::string& RarityHeaderSprite() const { return rarityHeaderSprite; }
    /// Key of the item's sold flag in the auction save file.
    std::int32_t ItemID() const { return itemID; }
    /// False until the item is sold; set by the selling code, never by a template.
    bool IsItemSold() const { return isItemSold; }
    void SetIsItemSold(bool value) { isItemSold = value; }
    /// Area index of the unit whose lot holds the item; -1 until the lot is placed in a unit.
    int AuctionAreaNumber() const { return auctionAreaNumber; }
    /// Unit number of that lot within its area; -1 until the lot is placed.
    int AuctionUnitNumber() const { return auctionUnitNumber; }
    /// Written when the lot is placed, so the sale records which unit the item came from.
    void SetAuctionUnit(int area, int unit) {
        auctionAreaNumber = area;
        auctionUnitNumber = unit;
    }
    /// Whether its unit has been auctioned again since: the unit's record then names the newer
    /// lot, whose twin of this item a recorded sale would mark sold.
    bool UnitAuctionedAgain() const { return unitAuctionedAgain; }
    void SetUnitAuctionedAgain() { unitAuctionedAgain = true; }

    /// Publishes the item's template values; every concrete item overrides it.
    virtual void SetItemData();

protected:
    // Abstract: only concrete items are ever put on objects.
    AuctionItem() = default;
    AuctionItem(const AuctionItem&) = default;

    void SetItemName(std::string value) { itemName = std::move(value); }
    void SetBaseMarketPrice(std::int32_t value) { baseMarketPrice = value; }
    void SetCategory(ItemCategory value) { category = value; }
    void SetRarity(ItemRarity value) { rarity = value; }
    void SetItemSprite(std::string value) { itemSprite = std::move(value); }
    void SetRarityHeaderSprite(std::string value) { rarityHeaderSprite = std::move(value); }
    void SetItemID(std::int32_t value) { itemID = value; }

    std::string itemName;
    std::int32_t baseMarketPrice = 0;
    ItemCategory category = ItemCategory::Furniture;
    ItemRarity rarity = ItemRarity::Common;
    std::string itemSprite;
    float itemSellingPrice = 0.0f;
    std::string rarityHeaderSprite;
    std::int32_t itemID = 0;
    bool isItemSold = false;
    int auctionAreaNumber = -1;
    int auctionUnitNumber = -1;
    bool unitAuctionedAgain = false;
};

}  // namespace bidtown
