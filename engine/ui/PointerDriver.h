#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/UISystem.h"

namespace engine {

class GameObject;

/// Drives the interface the way a finger does, for tests and the automation harness. Elements
/// are named by object name or by a "Parent/Child" path (the first part found anywhere in the
/// loaded scenes). Every gesture is routed at once, through the same hit test as the window's
/// touches, so a covered or hidden element is not reached; a failure says why in the log.
class PointerDriver {
public:
    /// The element by name or path: active ones first; null when there is none.
    static GameObject* Find(std::string_view nameOrPath);
    /// The on-screen centre of an element; empty (and an error line) when it is missing.
    static std::optional<Vector2> CentreOf(std::string_view nameOrPath);

    /// Press and release on the element's centre. True when the press reached the element
    /// (it or something inside it was hit).
    static bool Tap(std::string_view nameOrPath, int pointerId = 0);
    /// Press on the element's centre and keep the pointer down.
    static bool Press(std::string_view nameOrPath, int pointerId = 0);
    static void PressAt(const Vector2& screen, int pointerId = 0);
    /// Moves a pointer that is down by `delta` pixels in `steps` equal drags.
    static void DragBy(const Vector2& delta, int pointerId = 0, int steps = 1);
    static void DragTo(const Vector2& screen, int pointerId = 0);
    /// Lifts the pointer where it last was.
    static void Release(int pointerId = 0);
    static void ReleaseAt(const Vector2& screen, int pointerId = 0);
    /// Press on the element, drag by `delta` in `steps`, release. True when the press reached it.
    static bool Drag(std::string_view nameOrPath, const Vector2& delta, int pointerId = 0, int steps = 4);

    /// Turns the mouse wheel by `notches` over the element's centre (y > 0 away from the user).
    /// True when the wheel was over the element or something inside it.
    static bool Scroll(std::string_view nameOrPath, const Vector2& notches);

    /// What a pointer at a screen point would hit now.
    static UIHit HitAt(const Vector2& screen);
};

}  // namespace engine
