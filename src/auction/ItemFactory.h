#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace bidtown {

class AuctionGroup;

/// Builds live lots from the item group templates.
class ItemFactory {
public:
    /// Prefix of every item group template path.
    static constexpr std::string_view kTemplateFolder = "ItemGroupPrefabs/";

    /// A new lot copied from the template "ItemGroupPrefabs/" + `name` at the scene root, its
    /// items listed and published but not yet valued; null (and an error line) when there is
    /// no such template.
    static AuctionGroup* CreateItemGroup(std::string_view name);

private:
    /// Loaded templates by path, kept for the life of the process. An entry whose template
    /// has been destroyed (the engine was reset) reads empty and is loaded again.
    static std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>& templateCache();
};

}  // namespace bidtown
