#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "src/auction/ItemGroupDefinition.h"

namespace engine {
class GameObject;
}

namespace bidtown {

/// The ten item group files of the content folder, turned into the templates
/// "ItemGroupPrefabs/ItemsGroup{n}" that ItemFactory builds lots from.
class ItemGroupLibrary {
public:
    /// Groups are numbered 1 to this.
    static constexpr int kGroupCount = 10;

    /// The content folder's "item_groups".
    static std::filesystem::path DefaultFolder();

    /// Reads "ItemsGroup1.json" to "ItemsGroup10.json" from `folder` and registers a template
    /// for each good one. A bad or missing file is logged and its group stays without a template,
    /// so building it fails the ordinary way. An item ID used by an earlier file makes the later
    /// file bad too. Returns the number of groups registered. Call it at start, before the first
    /// lot is built; calling it again replaces every group.
    static int RegisterAll(const std::filesystem::path& folder = DefaultFolder());

    /// The groups registered by the last RegisterAll, by number.
    static const std::vector<ItemGroupDefinition>& Groups();
    /// The group with that number, or null.
    static const ItemGroupDefinition* Group(int number);

    /// Called for every item object when a template is built, after its own components are in
    /// place: other subsystems add what they keep on items (carrying pose, glow) this way.
    /// Add decorators before the first lot is built.
    using ItemDecorator = std::function<void(engine::GameObject& itemObject, const ItemDefinition& item)>;
    static void AddItemDecorator(ItemDecorator decorator);
    /// Drops every decorator (tests that add their own).
    static void ClearItemDecorators();

    /// Makes the template tree of `group` in the scene being built (Resources does this).
    static engine::GameObject* BuildTemplate(const ItemGroupDefinition& group);

    /// Tag and layer of every item object: what the carrying code's ray looks for.
    static constexpr const char* kItemTag = "pickableItem";
    static constexpr int kItemLayer = 9;
};

}  // namespace bidtown
