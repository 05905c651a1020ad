#pragma once

#include <cstdint>

namespace engine {

class GameObject;

/// Counts every change that can move, show, hide, enable or re-order interface elements: writes
/// to interface transforms (and plain ones directly under them), activation, enabling, creation
/// and destruction of interface objects, and the interface's own setters. The interface keeps
/// its layout for hit tests until the count moves, so scene objects (bodies moved by physics,
/// props made and destroyed) and world canvases, which pointers never reach, cost it nothing.
class HierarchyRevision {
public:
    static std::uint64_t Current() { return counter_; }
    /// An interface change that also changes the tree (names, tags, settings of elements).
    static void Bump() {
        ++counter_;
        ++structure_;
    }
    /// The tree changed at `object`: the shape always, the layout when the object is part of an
    /// interface tree (see Transform::InInterface), so bodies and scenery leave the layout alone.
    static void BumpFor(const GameObject* object);
    /// Counts the changes that are not a transform's move, turn or scale: objects made,
    /// destroyed, re-parented, shown, hidden, enabled. Lookups by name stay valid while it holds.
    static std::uint64_t Structure() { return structure_; }
    /// The tree's shape changed away from every interface.
    static void BumpStructure() { ++structure_; }
    /// An interface transform moved, turned or scaled: the layout is stale, the tree's shape is not.
    static void BumpPlacement() { ++counter_; }

private:
    static inline std::uint64_t counter_ = 0;
    static inline std::uint64_t structure_ = 0;
};

}  // namespace engine
