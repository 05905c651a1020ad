#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// What the walking player's controls ask for this frame: the on-screen joystick (or keys)
/// write it, the movement controller reads it.
class InputState : public Component {
public:
    /// Movement, x right and y forward, length up to 1.
    Vector2 move{0.0f};
    /// Look movement since the last frame (pointer pixels or stick units).
    Vector2 look{0.0f};
    bool jump = false;
    bool sprint = false;
    /// The movement's length sets the speed (a stick); otherwise any push is full speed.
    bool analogMovement = true;

    /// Binding points for the controls' output events.
    void MoveInput(Vector2 direction) { move = direction; }
    void LookInput(Vector2 delta) { look = delta; }
    void JumpInput(bool pressed) { jump = pressed; }
    void SprintInput(bool pressed) { sprint = pressed; }
};

}  // namespace engine
