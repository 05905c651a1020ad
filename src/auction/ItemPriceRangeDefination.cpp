#include "src/auction/ItemPriceRangeDefination.h"

namespace bidtown {

const std::map<ItemPriceRangeGroup, ItemPriceRange>& ItemPriceRangeDefination::itemPriceRanges() {
    static const std::map<ItemPriceRangeGroup, ItemPriceRange> ranges = [] {
        std::map<ItemPriceRangeGroup, ItemPriceRange> table;
        table.emplace(ItemPriceRangeGroup::A1, ItemPriceRange(1, 100));
        table.emplace(ItemPriceRangeGroup::A2, ItemPriceRange(101, 200));
        table.emplace(ItemPriceRangeGroup::A3, ItemPriceRange(201, 300));
        table.emplace(ItemPriceRangeGroup::A4, ItemPriceRange(301, 400));
        // The open top band starts right after A4, so the bands never leave a gap.
        table.emplace(ItemPriceRangeGroup::A5, ItemPriceRange(*table.at(ItemPriceRangeGroup::A4).Max() + 1));
        return table;
    }();
    return ranges;
}

}  // namespace bidtown
