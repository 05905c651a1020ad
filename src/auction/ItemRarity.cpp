/*
 * Converts rarities to their names and back through one table.
 */
#include "src/auction/ItemRarity.h"

#include <array>

namespace bidtown {
namespace {
// The order must follow the enum's values, because both directions use the index: "Rare" sits at
// 1, as ItemRarity::Rare does.
constexpr std::array<std::string_view, 3> kNames{"Common", "Rare", "Special"};
}

std::string_view ItemRarityName(ItemRarity rarity) {
    auto index = static_cast<std::size_t>(rarity);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<ItemRarity> ParseItemRarity(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ItemRarity>(i);
    return std::nullopt;
}

}  // namespace bidtown
