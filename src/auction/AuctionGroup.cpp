#include "src/auction/AuctionGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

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

}  // namespace bidtown
