/*
 * Loads the numbered group files into one static list and registers a function per group that
 * builds its template on demand. `RegisterAll` has to run first; later, when `ItemFactory` loads a
 * template path, the registered function looks up its group by number and passes it to
 * `BuildTemplate`. That makes the object tree and runs the shared decorators on each item.
 */
#include "src/auction/ItemGroupLibrary.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/platform/ContentFolder.h"
#include "engine/platform/Log.h"
#include "src/auction/AuctionGroup.h"
#include "src/auction/Item.h"
#include "src/auction/ItemFactory.h"
#include "src/auction/ItemGroupFile.h"
#include "src/auction/ItemModelBuilder.h"

using namespace engine;

namespace bidtown {
namespace {

// Pointers from `Group` and elements reached through `Groups` live in this list, so they must not
// be kept across another `RegisterAll`, which replaces its contents.
std::vector<ItemGroupDefinition>& Loaded() {
    static std::vector<ItemGroupDefinition> groups;
    return groups;
}

std::vector<ItemGroupLibrary::ItemDecorator>& Decorators() {
    static std::vector<ItemGroupLibrary::ItemDecorator> decorators;
    return decorators;
}

std::string GroupName(int number) { return "ItemsGroup" + std::to_string(number); }

}  // namespace

std::filesystem::path ItemGroupLibrary::DefaultFolder() {
    return std::filesystem::path(ContentFolder::Path()) / "item_groups";
}

int ItemGroupLibrary::RegisterAll(const std::filesystem::path& folder) {
    std::vector<ItemGroupDefinition> accepted;
    std::map<std::int32_t, std::string> fileOfId;

    // Files are taken in ascending number, which decides who keeps a disputed ID: the
    // lower-numbered file.
    for (int number = 1; number <= kGroupCount; ++number) {
        std::string name = GroupName(number);
        std::optional<ItemGroupDefinition> group = ItemGroupFile::Read(folder / (name + ".json"), number);

        bool clash = false;
        if (group) {
            for (const ItemDefinition& item : group->items) {
                auto it = fileOfId.find(item.itemID);
                if (it == fileOfId.end()) continue;
                clash = true;
                Log::Error(group->file + ": item \"" + item.itemName + "\" has _itemID " + std::to_string(item.itemID) +
                           ", already used in " + it->second + "; " + name + " is not loaded");
            }
        }

        std::string path = std::string(ItemFactory::kTemplateFolder) + name;
        if (!group || clash) {
            // No template: building this group reports it missing instead of using stale data.
            Resources::Register(path, [] { return static_cast<GameObject*>(nullptr); });
            continue;
        }
        // IDs are recorded only once the whole file is accepted. If file 2 is refused for reusing
        // ID 7 of file 1, its other ID 8 stays free for file 3.
        for (const ItemDefinition& item : group->items) fileOfId.emplace(item.itemID, group->file);
        accepted.push_back(std::move(*group));
    }

    // The list is stored before the builders are registered, since they search it when they run.
    Loaded() = std::move(accepted);
    for (const ItemGroupDefinition& group : Loaded()) {
        int number = group.number;
        // The lambda captures the number and not a pointer, so it stays valid when the list is
        // replaced.
        Resources::Register(std::string(ItemFactory::kTemplateFolder) + GroupName(number), [number] {
            const ItemGroupDefinition* definition = Group(number);
            return definition ? BuildTemplate(*definition) : nullptr;
        });
    }
    Log::Info("Item groups: " + std::to_string(Loaded().size()) + " of " + std::to_string(kGroupCount) +
              " loaded from " + folder.string());
    return static_cast<int>(Loaded().size());
}

const std::vector<ItemGroupDefinition>& ItemGroupLibrary::Groups() { return Loaded(); }

const ItemGroupDefinition* ItemGroupLibrary::Group(int number) {
    // Searches by number because refused files leave gaps: without group 3, group 4 sits at index
    // 2.
    for (const ItemGroupDefinition& group : Loaded())
        if (group.number == number) return &group;
    return nullptr;
}

// Decorators run in the order they were added, and `RegisterAll` does not clear them.
void ItemGroupLibrary::AddItemDecorator(ItemDecorator decorator) { Decorators().push_back(std::move(decorator)); }

void ItemGroupLibrary::ClearItemDecorators() { Decorators().clear(); }

GameObject* ItemGroupLibrary::BuildTemplate(const ItemGroupDefinition& group) {
    GameObject* root = GameObject::Create(GroupName(group.number));
    root->AddComponent<AuctionGroup>();

    for (const ItemDefinition& data : group.items) {
        GameObject* go = GameObject::Create(data.itemName, root->transform());
        go->SetTag(kItemTag);
        go->SetLayer(kItemLayer);
        // The object is already a child of the root, so these values place it relative to the lot.
        go->transform()->SetLocalPosition(data.position);
        go->transform()->SetLocalEulerAngles(data.rotation);

        auto* item = go->AddComponent<Item>();
        // Only the underscore values are filled here; `ItemFactory` publishes them on each copy
        // through `SetItemData`.
        item->_itemName = data.itemName;
        item->_baseMarketPrice = data.baseMarketPrice;
        item->_category = data.category;
        item->_rarity = data.rarity;
        item->_itemSprite = data.itemSprite;
        item->_rarityHeaderSprite = data.rarityHeaderSprite;
        item->_itemID = data.itemID;
        item->_isItemSold = data.isItemSold;

        ItemModelBuilder::AddModel(*go, data);
        ItemModelBuilder::AddBody(*go, data);
        for (const ItemDecorator& decorate : Decorators()) decorate(*go, data);
    }
    return root;
}

}  // namespace bidtown
