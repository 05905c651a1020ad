#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/Item.h"

namespace testing_support {

/// Puts one item object under `parent` with template values and an ID.
inline bidtown::Item* AddTemplateItem(engine::Transform* parent, std::string name, std::int32_t basePrice,
                                      std::int32_t id) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* item = go->AddComponent<bidtown::Item>();
    item->_itemName = std::move(name);
    item->_baseMarketPrice = basePrice;
    item->_itemID = id;
    return item;
}

/// A live lot with one published item per base price, built by hand (no template).
inline bidtown::AuctionGroup* MakeLot(std::initializer_list<std::int32_t> basePrices) {
    auto* root = engine::GameObject::Create("Lot");
    auto* group = root->AddComponent<bidtown::AuctionGroup>();
    std::int32_t id = 1;
    for (std::int32_t price : basePrices) {
        auto* item = AddTemplateItem(root->transform(), "Item" + std::to_string(id), price, id);
        ++id;
        item->SetItemData();
        group->AddItem(item);
    }
    return group;
}

}  // namespace testing_support
