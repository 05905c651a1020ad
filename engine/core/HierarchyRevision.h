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
    static void Bump() { ++counter_; }
    /// Bumps when the object is part of an interface tree (see Transform::InInterface).
    static void BumpFor(const GameObject* object);

private:
    static inline std::uint64_t counter_ = 0;
};

}  // namespace engine
