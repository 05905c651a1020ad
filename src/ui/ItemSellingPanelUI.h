#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

class AuctionItem;

/// One row of the selling panel, on the row template's root: what the dealer pays for one item
/// of the vehicle and the button that sells it.
class ItemSellingPanelUI : public engine::Component {
public:
    /// The header in the rarity's colour (the item's rarity header sprite).
    engine::Ref<engine::Image> itemRarityInfoColoredHeaderImg;
    /// "Common", "Rare" or "Special".
    engine::Ref<engine::TextLabel> itemRarityTxt;
    /// The item's picture, at its natural size.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::TextLabel> itemName;
    /// "$" and the whole-dollar market value.
    engine::Ref<engine::TextLabel> marketValueAmountTxt;
    /// "$" and the dealer's price.
    engine::Ref<engine::TextLabel> sellingValueAmountTxt;
    /// " Profit: $" and the price over the market value, the number in green.
    engine::Ref<engine::TextLabel> profitAmountTxt;
    engine::Ref<engine::Button> itemSellBtn;
    /// The item this row sells; reads empty once the item is gone.
    engine::Ref<AuctionItem> item;

    /// The green of the profit number.
    static constexpr const char* kProfitColor = "#61D31C";
    /// The rarity header's tint, for headers drawn without a picture of their own.
    /// Common slate, rare blue, special purple.
    static inline const engine::Color kRarityColors[3] = {
        {0.44f, 0.53f, 0.64f, 1.0f}, {0.18f, 0.58f, 0.98f, 1.0f}, {0.62f, 0.36f, 0.91f, 1.0f}};

    /// Fills the row from `shown` and remembers it as the row's item.
    void SetItem(AuctionItem& shown);
};

}  // namespace bidtown
