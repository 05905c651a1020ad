/*
 * Finds a category by its position in a name table, so `kNames` must keep the numeric order of the
 * enum. Matching is case-sensitive: "Tools" gives 5, "tools" nothing.
 */
#include "src/auction/ItemCategory.h"

#include <array>

namespace bidtown {
namespace {
constexpr std::array<std::string_view, 11> kNames{
    "Furniture", "HomeAppliances", "ArtAndDecor", "Collectibles", "MusicalInstruments", "Tools",
    "Electronics", "Sports", "Jewelry", "Vehicles", "Household"};
}

std::optional<ItemCategory> ParseItemCategory(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<ItemCategory>(i);
    return std::nullopt;
}

}  // namespace bidtown
