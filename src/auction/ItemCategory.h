#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace bidtown {

/// What kind of find an item is. The values are stored with the content and must not move.
enum class ItemCategory : std::int32_t {
    Furniture = 0,
    HomeAppliances = 1,
    ArtAndDecor = 2,
    Collectibles = 3,
    MusicalInstruments = 4,
    Tools = 5,
    Electronics = 6,
    Sports = 7,
    Jewelry = 8,
    Vehicles = 9,
    Household = 10,
};

/// The category with that exact enumerator name, or nothing.
std::optional<ItemCategory> ParseItemCategory(std::string_view name);

}  // namespace bidtown
