#pragma once

#include <cstdint>
#include <optional>

#include "src/auction/ItemPriceRangeGroup.h"

namespace bidtown {

/// Lookups of a band's bounds in the band table.
class ItemPriceRangeGroupExtension {
public:
    /// Lowest base price of the band (0 for a value outside the table).
    static std::int32_t Min(ItemPriceRangeGroup band);
    /// Nothing for the open top band (and for a value outside the table).
    static std::optional<std::int32_t> Max(ItemPriceRangeGroup band);
};

}  // namespace bidtown
