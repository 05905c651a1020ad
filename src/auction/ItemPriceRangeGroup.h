#pragma once

#include <cstdint>

namespace bidtown {

/// The price bands, cheapest first.
enum class ItemPriceRangeGroup : std::int32_t {
    A1 = 0,
    A2 = 1,
    A3 = 2,
    A4 = 3,
    A5 = 4,
};

}  // namespace bidtown
