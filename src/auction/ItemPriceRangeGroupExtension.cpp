/*
 * Finds a band in the shared price table and returns one of its bounds, falling back to 0 or to
 * nothing when the table has no such band.
 */
#include "src/auction/ItemPriceRangeGroupExtension.h"

#include "src/auction/ItemPriceRangeDefination.h"

namespace bidtown {

std::int32_t ItemPriceRangeGroupExtension::Min(ItemPriceRangeGroup band) {
    const auto& ranges = ItemPriceRangeDefination::itemPriceRanges();
    auto it = ranges.find(band);
    return it != ranges.end() ? it->second.Min() : 0;
}

std::optional<std::int32_t> ItemPriceRangeGroupExtension::Max(ItemPriceRangeGroup band) {
    const auto& ranges = ItemPriceRangeDefination::itemPriceRanges();
    auto it = ranges.find(band);
    return it != ranges.end() ? it->second.Max() : std::nullopt;
}

}  // namespace bidtown
