#pragma once

#include <cstdint>
#include <optional>

namespace bidtown {

/// One band of base prices, in whole dollars. A value type.
class ItemPriceRange {
public:
    /// `max` absent means the band has no upper bound.
    constexpr ItemPriceRange(std::int32_t min, std::optional<std::int32_t> max = std::nullopt)
        : min_(min), max_(max) {}

    /// Lowest base price in the band.
    constexpr std::int32_t Min() const { return min_; }
    /// Highest base price in the band, or nothing for the open top band.
    constexpr std::optional<std::int32_t> Max() const { return max_; }

private:
    std::int32_t min_;
    std::optional<std::int32_t> max_;
};

}  // namespace bidtown
