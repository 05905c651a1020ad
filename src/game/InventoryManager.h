#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/auction/AuctionItem.h"

namespace bidtown {

/// The items lying on the vehicle's bed. For now it holds the list and its one emptiness
/// test; adding, removing and selling come with loading the vehicle.
class InventoryManager : public engine::Component {
public:
    /// The items on the bed, in the order they arrived; starts empty.
    std::vector<engine::Ref<AuctionItem>> inventory;

    /// The live list while it holds at least one item, null while it is empty: callers read
    /// null as an empty vehicle.
    std::vector<engine::Ref<AuctionItem>>* GetInventoryItems();
};

}  // namespace bidtown
