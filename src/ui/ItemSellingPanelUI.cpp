/*
 * Fills one selling row from an item, from the rarity header down to the gap between the dealer's
 * price and the market value, skipping widgets that are not set.
 */
#include "src/ui/ItemSellingPanelUI.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AuctionItem.h"
#include "src/game/Money.h"

using namespace engine;

namespace bidtown {

namespace {

void SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void ItemSellingPanelUI::SetItem(AuctionItem& shown) {
    item = &shown;
    const int rarity = static_cast<int>(shown.Rarity());
    if (Image* header = itemRarityInfoColoredHeaderImg.Get()) {
        header->SetSprite(shown.RarityHeaderSprite());
        // Rarities 0 to 2 index the three tints; another value keeps the header's current colour
        // instead of reading past the array.
        if (rarity >= 0 && rarity < 3) header->SetColor(kRarityColors[rarity]);
    }
    SetText(itemRarityTxt, std::string(ItemRarityName(shown.Rarity())));
    if (Image* picture = itemImage.Get()) {
        picture->SetSprite(shown.ItemSprite());
        picture->SetNativeSize();
    }
    SetText(itemName, shown.ItemName());
    SetText(marketValueAmountTxt, "$" + std::to_string(shown.BaseMarketPrice()));
    SetText(sellingValueAmountTxt, "$" + Money::Text(shown.ItemSellingPrice()));
    // A price of 150 against a market value of 120 gives 30; a price below the market value gives
    // a negative number.
    const float profit = shown.ItemSellingPrice() - static_cast<float>(shown.BaseMarketPrice());
    SetText(profitAmountTxt, std::string(" Profit: $<color=") + kProfitColor + ">" + Money::Text(profit) + "</color>");
}

}  // namespace bidtown
