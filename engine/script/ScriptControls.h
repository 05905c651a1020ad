#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class TouchZone;
class VirtualJoystick;

/// The one object a script's control name meant, or why there is none.
struct ControlLookup {
    GameObject* object = nullptr;
    /// Empty when found; otherwise "no control 'x'" or the candidates of an ambiguous name.
    std::string problem;
    /// No object has the name (as opposed to several).
    bool missing = false;
};

/// How a script finds the interface's controls and tells whether a finger can reach them.
/// A control is an object name or a "parent/child" path whose last parts match the object
/// and its ancestors. A name ending in `#N` means the Nth of its matches that is shown, in tree
/// order (`itemSellBtn#1`), for rows made at run time whose own names are not known before.
class ScriptControls {
public:
    /// Every object of the loaded scenes the name or path fits, in tree order.
    static std::vector<GameObject*> FindAll(std::string_view nameOrPath);
    /// Whether the name fits some object of the loaded scenes or of the templates (panels made
    /// at run time come from those).
    static bool Known(std::string_view nameOrPath);
    /// The only object the name fits, or the only active one among several; an ambiguous name
    /// lists its candidates. Kept until the tree changes shape, so a script that polls a
    /// control each frame does not search the scene each frame.
    static ControlLookup Resolve(std::string_view nameOrPath);
    /// Resolve without the cache.
    static ControlLookup Search(std::string_view nameOrPath);
    /// The path from the root, "HUD/InfoPanel/BidButton".
    static std::string PathOf(const GameObject* object);

    /// Why the control is not seen, or empty when it is: what is inactive above it, a canvas
    /// that is off, a panel group faded out.
    static std::string WhyHidden(const GameObject* control);
    /// Why a finger at the control's centre would not press it, or empty (with the centre in
    /// screen pixels set): hidden, off screen, a group or button that disables it, or what
    /// covers it.
    static std::string WhyUnreachable(GameObject* control, Vector2& centre);

    /// The walking joystick on screen, else a live one that is faded out; null when none.
    static VirtualJoystick* OnScreenJoystick();
    /// The first live look zone; null when none.
    static TouchZone* OnScreenLookZone();

    /// A finger goes down, moves or comes up through the interface's pointer routing, at once.
    static void Press(int pointer, const Vector2& at);
    static void DragTo(int pointer, const Vector2& at);
    static void Lift(int pointer, const Vector2& at);
};

}  // namespace engine
