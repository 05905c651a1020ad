#pragma once

#include <cstdint>

namespace engine {

/// Counts every change that can move, show, hide, enable or re-order objects. Systems that
/// cache something derived from the scene tree (the interface's layout for hit tests) compare
/// it with the count they built at, instead of rebuilding on every query.
class HierarchyRevision {
public:
    static std::uint64_t Current() { return counter_; }
    static void Bump() { ++counter_; }

private:
    static inline std::uint64_t counter_ = 0;
};

}  // namespace engine
