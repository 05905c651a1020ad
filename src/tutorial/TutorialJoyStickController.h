#pragma once

#include "engine/ui/VirtualJoystick.h"

namespace bidtown {

/// The tutorial's simplified stick, shown only while the tutorial teaches walking: any push
/// with an upward part walks straight ahead at full speed; a push that is not above the centre
/// does nothing. Its first push moves the tutorial on 1.5 seconds later. It keeps the engine
/// stick's fields (container, knob, range, multiplier, output) and replaces its handling.
class TutorialJoyStickController : public engine::VirtualJoystick {
public:
    /// Seconds from the first push to the tutorial's next step.
    static constexpr float kNextStepDelay = 1.5f;

    /// Raises the tutorial's next step (called kNextStepDelay after the first push).
    void SetCamMoveOverlayTutWithDelay();

    void Start() override;
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    void Send(const engine::Vector2& value);
};

}  // namespace bidtown
