#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// Keys the desktop extras know.
enum class DesktopKey { W, A, S, D, Up, Down, Left, Right, Interact, Pause, Count };

/// Keyboard, captured mouse and gamepad as extras over the touch controls. They never act on
/// the game directly: they move virtual fingers through the interface's pointer routing, so
/// a key presses the same on-screen button a thumb would (and only when that button is there
/// to press), WASD pushes the on-screen joystick, and mouse or stick look drags over the look
/// zone. Knows nothing of SDL; the window's input feeds it.
class DesktopControls {
public:
    /// A key that taps the on-screen button at `path` (object name or "Parent/Child").
    /// Defaults: Interact "InteractBtn", Pause "PauseBtn".
    static void BindTap(DesktopKey key, std::string path);
    /// A key that holds the button down while the key is (driving). Defaults: Up and W
    /// "GasBtn", Down and S "BrakeBtn", Left and A "LeftBtn", Right and D "RightBtn"; WASD go
    /// to the joystick instead while one is on screen.
    static void BindHold(DesktopKey key, std::string path);
    /// The on-screen button a key presses (empty when it presses none).
    static const std::string& BindingOf(DesktopKey key);
    /// Whether WASD push the on-screen joystick now (one is on screen) instead of pressing buttons.
    static bool WasdWalks();
    /// Back to the default bindings, every key up, every virtual finger lifted.
    static void Reset();

    static void KeyDown(DesktopKey key);
    static void KeyUp(DesktopKey key);
    /// An analogue push for the joystick (a gamepad stick), length up to 1; zero lets go.
    static void SetStick(const Vector2& push);
    /// Look movement in screen pixels (captured mouse, right stick), dragged over the first
    /// look zone on screen.
    static void Look(const Vector2& pixels);
    /// Lifts the look finger (the mouse was released from capture).
    static void EndLook();

    /// Moves the joystick finger to match the keys and stick; the window calls it once a frame
    /// before the frame runs.
    static void Update();

    /// Virtual fingers use pointer ids from here on, clear of the mouse (0) and touches.
    static constexpr int kFirstVirtualPointer = 900;
};

}  // namespace engine
