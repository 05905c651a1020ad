#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// What a pointer handler is told. Positions are screen pixels (origin lower-left, y up).
struct PointerEventData {
    /// Each finger has its own id; the mouse is pointer 0.
    int pointerId = 0;
    Vector2 position{0.0f};
    /// Movement since this pointer's last event, in pixels (zero on the press).
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    /// The element the press hit (the handler may sit on one of its ancestors).
    GameObject* pressedObject = nullptr;
    /// Wheel notches of a scroll event: y > 0 away from the user (up), x > 0 to the right.
    Vector2 scrollDelta{0.0f};
};

/// Implemented by components that take a press. The handler is the nearest one on the hit
/// element or its ancestors; it then receives that pointer's drags and release.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Receives the drags of a pointer whose press hit this element or one below it.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};

/// Receives the release of a pointer whose press hit this element or one below it, wherever
/// the release happens.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Called when a pointer is pressed and released over the same handler.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// Receives the mouse wheel over this element or one below it (the nearest handler takes it).
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& data) = 0;
};

}  // namespace engine
