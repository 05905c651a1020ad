#pragma once

#include "engine/ui/VirtualJoystick.h"

namespace bidtown {

/// The regular walking stick with the tutorial's two rules: it ignores drags while the
/// tutorial waits for the vehicle button, and during the tutorial its first real push (either
/// axis at least kFirstPushSize) moves the tutorial on 1.5 seconds later. That first push is
/// shared with the tutorial's own stick, so whichever comes first advances it once.
class WalkingJoystick : public engine::VirtualJoystick {
public:
    /// Size of either axis of the pushed position that counts as a push.
    static constexpr float kFirstPushSize = 0.18f;
    /// Seconds from the first push to the tutorial's next step.
    static constexpr float kNextStepDelay = 1.5f;

protected:
    bool AcceptsDrag(const engine::PointerEventData& data) override;
    void OnOutput(const engine::Vector2& pushed) override;

private:
    void RaiseTutorialNextStep();
};

}  // namespace bidtown
