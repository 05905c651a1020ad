#pragma once

#include "engine/core/Component.h"

namespace engine {

/// One on-screen driving button (gas, brake, left, right). The interface presses and releases
/// it; the vehicle reads whether it is held.
class VehicleButton : public Component {
public:
    /// True while a finger (or a test) holds the button.
    bool isHeld = false;
    bool IsHeld() const { return isHeld && isActiveAndEnabled(); }
    void SetHeld(bool held) { isHeld = held; }

    /// A hidden or disabled button lets go.
    void OnDisable() override { isHeld = false; }
};

}  // namespace engine
