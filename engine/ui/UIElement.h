#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;

/// One drawn element of a canvas as the last layout pass left it, in drawing order. Valid
/// until the interface changes; read it in the frame it was made.
struct UIElement {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    /// Element space (pivot origin) to world space; world is screen pixels on screen canvases.
    Matrix4 localToWorld{1.0f};
    /// The element's rectangle in its own space.
    UIRect localRect;
    /// Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector3, 4> corners{};
    /// Bounds of the corners in x and y (the on-screen rectangle on screen canvases).
    UIRect bounds;
    /// The graphic's colour times its tint, alpha times the enclosing groups' alpha.
    Color color{1.0f};
    float groupAlpha = 1.0f;
    /// A pointer here reaches it: active raycast target, every group interactable and blocking.
    bool takesInput = false;
    /// Inside a scroll view: only the part within `clip` (world x and y) is shown and hit.
    bool clipped = false;
    UIRect clip;
};

}  // namespace engine
