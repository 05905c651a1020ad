/*
 * Fills one inventory row from an item, storing its ID and a reference to it; a label or image
 * that is not set is skipped.
 */
#include "src/ui/ItemInventoryDisplayPanelUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "src/auction/AuctionItem.h"

namespace bidtown {

void ItemInventoryDisplayPanelUI::SetItem(AuctionItem& shown) {
    item = &shown;
    itemID = shown.ItemID();
    if (itemNameTxt) itemNameTxt->SetText(shown.ItemName());
    if (engine::Image* picture = itemImage.Get()) {
        picture->SetSprite(shown.ItemSprite());
        picture->SetNativeSize();
    }
}

}  // namespace bidtown
