#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace bidtown {

/// The time the carry spends going for each item of a lot, in all: taking it, carrying it,
/// taking it again after it fell off. Going for another item and back does not start an item's
/// reckoning afresh, so two items that keep falling off in turn, or that the bot turns between,
/// each run out of time in the end.
class ItemPatience {
public:
    /// Forgets every item (a new lot).
    void Reset(double now);
    /// A look at the game at `now`, game seconds: the time since the last one goes to the item
    /// gone for then.
    void Look(double now);
    /// The bot goes for `id` from now on. True when that item has had its time (kLeaveAfter):
    /// it is to be left where it lies, whether it was the one gone for before or not.
    bool GoFor(std::uintptr_t id);
    /// The item gone for, if any.
    std::optional<std::uintptr_t> Current() const { return current_; }
    /// Game seconds spent on the item gone for (0 for none).
    double Spent() const;

    /// An item not on the bed after this long in all of going for it is left, game seconds.
    static constexpr double kLeaveAfter = 90.0;

private:
    std::optional<std::uintptr_t> current_;
    std::map<std::uintptr_t, double> spent_;
    double lastLook_ = 0.0;
};

}  // namespace bidtown
