#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/auction/AuctionItem.h"

namespace bidtown {

/// The component on the root object of a lot. The lot owns its item objects as scene children;
/// the list only refers to them, in the order the factory found them.
class AuctionGroup : public engine::Component {
public:
    AuctionGroup() = default;
    AuctionGroup(const AuctionGroup&) = default;

    /// The lot's items in tree order. An entry reads empty once its item object is gone.
    const std::vector<engine::Ref<AuctionItem>>& AuctionItems() const { return auctionItems; }

    /// Appends `item`; no duplicate check.
    void AddItem(AuctionItem* item);
    /// Takes the first occurrence of `item` off the list and destroys the item's object (also
    /// when it was not on the list).
    void RemoveItem(AuctionItem* item);
    /// Destroys the whole lot (its root object, with every item) and empties the list.
    void RemoveItem();
    /// Moves an item's object under `parent` (null: the scene's root), keeping where it is in
    /// the world. The lot it leaves goes once no item is left in it: an emptied lot would
    /// otherwise stand in its unit for the rest of the session.
    static void TakeOut(engine::Transform& item, engine::Transform* parent);

private:
    std::vector<engine::Ref<AuctionItem>> auctionItems;
};

}  // namespace bidtown
