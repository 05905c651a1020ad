#pragma once

#include <optional>
#include <vector>

namespace bidtown {

/// One card of the area panel as the bot reads it.
struct AreaCard {
    /// 0 for the first area.
    int area = 0;
    /// The fee the card shows; empty while it reads "Locked" or shows no number.
    std::optional<int> fee;
    /// Its select button can be pressed now (unlocked, not covered, not already chosen).
    bool selectable = false;
};

/// Which area to play next: the dearest open area whose fee still leaves money to bid with.
/// Dearer areas hold dearer lots, so a win there is worth more.
class AreaChoice {
public:
    /// The chosen area, or empty when none is open and affordable. An area is worth its fee
    /// only when `cash` keeps at least `kBidReserve` times the fee for bidding afterwards;
    /// when no area clears that, the cheapest affordable one is taken.
    static std::optional<int> Choose(const std::vector<AreaCard>& cards, int cash);

    /// Cash kept for the bidding, in fees; 4.
    static constexpr int kBidReserve = 4;
};

}  // namespace bidtown
