#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/auction/AuctionItem.h"

namespace bidtown {

/// The items lying on the vehicle's bed. Items join when they land on the bed and leave when
/// they fall off or are sold; the list is not saved.
class InventoryManager : public engine::Component {
public:
    /// The items on the bed, in the order they arrived; starts empty; duplicates are kept.
    std::vector<engine::Ref<AuctionItem>> inventory;

    /// Appends one item.
    void AddItems(AuctionItem* item);
    /// Appends all of them in order.
    void AddItems(const std::vector<AuctionItem*>& items);
    /// Removes the first occurrence of the item; true if it was there.
    bool RemoveItems(AuctionItem* item);

    /// The live list while it holds at least one item, null while it is empty: callers read
    /// null as an empty vehicle.
    std::vector<engine::Ref<AuctionItem>>* GetInventoryItems();
};

}  // namespace bidtown
