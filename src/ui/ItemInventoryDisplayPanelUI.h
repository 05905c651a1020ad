#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace bidtown {

class AuctionItem;

/// One row of the inventory display, on the row template's root: an item on the vehicle.
class ItemInventoryDisplayPanelUI : public engine::Component {
public:
    /// The item's picture, at its natural size.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::TextLabel> itemNameTxt;
    /// Set in the template; never written.
    engine::Ref<engine::TextLabel> itemAvailableCountTxt;
    /// The item's ID, the row's link to its item.
    std::int32_t itemID = 0;
    /// The item itself: twins from two units share an ID, so the row also keeps which one it shows.
    engine::Ref<AuctionItem> item;

    /// Fills the row from `shown`.
    void SetItem(AuctionItem& shown);
};

}  // namespace bidtown
