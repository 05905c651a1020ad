#pragma once

#include <cstdint>

namespace engine {

/// Counts every change that can move, show, hide, enable or re-order objects. Systems that
/// cache something derived from the scene tree (the interface's layout for hit tests) compare
/// it with the count they built at, instead of rebuilding on every query.
class HierarchyRevision {
public:
    static std::uint64_t Current() { return counter_; }
    static void Bump() {
        ++counter_;
        ++structure_;
    }
    /// Counts the changes that are not a transform's move, turn or scale: objects made,
    /// destroyed, re-parented, shown, hidden, enabled. Lookups by name stay valid while it holds.
    static std::uint64_t Structure() { return structure_; }
    /// A transform moved, turned or scaled: the layout is stale, the tree's shape is not.
    static void BumpPlacement() { ++counter_; }

private:
    static inline std::uint64_t counter_ = 0;
    static inline std::uint64_t structure_ = 0;
};

}  // namespace engine
