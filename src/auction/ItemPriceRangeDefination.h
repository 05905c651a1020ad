#pragma once

#include <map>

#include "src/auction/ItemPriceRange.h"
#include "src/auction/ItemPriceRangeGroup.h"

namespace bidtown {

/// The fixed table of price bands.
class ItemPriceRangeDefination {
public:
    /// Band bounds, built on first use and never changed: A1 1-100, A2 101-200, A3 201-300,
    /// A4 301-400, A5 401 and up.
    static const std::map<ItemPriceRangeGroup, ItemPriceRange>& itemPriceRanges();
};

}  // namespace bidtown
