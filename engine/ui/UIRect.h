#pragma once

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned rectangle: its lower-left corner and its size (y grows upwards).
struct UIRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    /// Edges count as inside, so a tap on a shared border goes to the topmost of the two.
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace engine
