/*
 * Builds a lot by finding its template in the cache or loading it, copying it, then listing and
 * publishing the copy's items. The template is only copied, so one can serve many lots. A missing
 * template or group component is logged and gives null.
 */
#include "src/auction/ItemFactory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/AuctionItem.h"

using namespace engine;

namespace bidtown {

std::map<std::string, Ref<GameObject>, std::less<>>& ItemFactory::templateCache() {
    static std::map<std::string, Ref<GameObject>, std::less<>> cache;
    return cache;
}

AuctionGroup* ItemFactory::CreateItemGroup(std::string_view name) {
    std::string path = std::string(kTemplateFolder) + std::string(name);

    GameObject* groupTemplate = nullptr;
    if (auto it = templateCache().find(path); it != templateCache().end()) groupTemplate = it->second.Get();
    // A failed load is not cached, so the next request for the same name tries again.
    if (!groupTemplate) groupTemplate = Resources::Load(path);
    if (!groupTemplate) {
        Log::Error("Prefab not found at " + path);
        return nullptr;
    }
    // Also replaces an entry whose template was destroyed, since the lookup above treats it as
    // missing.
    templateCache()[path] = groupTemplate;

    GameObject* lot = Instantiate(groupTemplate);
    auto* group = lot ? lot->GetComponent<AuctionGroup>() : nullptr;
    if (!group) {
        // A template without its group component cannot be auctioned; leave nothing half-built.
        Log::Error("Item group template at " + path + " has no AuctionGroup");
        if (lot) Destroy(lot);
        return nullptr;
    }
    for (AuctionItem* item : lot->GetComponentsInChildren<AuctionItem>()) {
        group->AddItem(item);
        item->SetItemData();
    }
    return group;
}

}  // namespace bidtown
