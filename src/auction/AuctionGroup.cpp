#include "src/auction/AuctionGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace bidtown {

void AuctionGroup::AddItem(AuctionItem* item) { auctionItems.emplace_back(item); }

void AuctionGroup::RemoveItem(AuctionItem* item) {
    if (!item) return;
    auto it = std::find_if(auctionItems.begin(), auctionItems.end(),
                           [item](const Ref<AuctionItem>& entry) { return entry.Get() == item; });
    if (it != auctionItems.end()) auctionItems.erase(it);
    Destroy(item->gameObject());
}

void AuctionGroup::RemoveItem() {
    // The whole lot goes: its root is the object this component sits on. (Taking the parent of
    // the first item would only remove a sub-container when that item is nested.)
    Destroy(gameObject());
    auctionItems.clear();
}

void AuctionGroup::TakeOut(Transform& item, Transform* parent) {
    Transform* from = item.parent();
    AuctionGroup* lot = from ? from->gameObject()->GetComponentInParent<AuctionGroup>() : nullptr;
    item.SetParent(parent);
    if (lot && !lot->gameObject()->GetComponentInChildren<AuctionItem>(true)) Destroy(lot->gameObject());
}

}  // namespace bidtown
