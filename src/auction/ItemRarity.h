#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bidtown {

/// How rare a find is; the selling panel shows it by name.
enum class ItemRarity : std::int32_t {
    Common = 0,
    Rare = 1,
    Special = 2,
};

/// "Common", "Rare" or "Special"; "" for a value outside the list.
std::string_view ItemRarityName(ItemRarity rarity);
/// The rarity with that exact name, or nothing.
std::optional<ItemRarity> ParseItemRarity(std::string_view name);

}  // namespace bidtown
