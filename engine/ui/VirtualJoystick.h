#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

/// The on-screen stick. The finger's place in the container, scaled so that 40% of the
/// container's size from the centre is a full push and clamped to length 1, is sent to
/// joystickOutputEvent (bind it to InputState::MoveInput); the knob follows by joystickRange
/// units and returns to the centre on release. Only the finger that pressed it steers it.
/// The game adds rules by overriding AcceptsDrag and OnOutput.
class VirtualJoystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    /// The stick's area (centre pivot); the knob inside it.
    Ref<RectTransform> containerRect;
    Ref<RectTransform> handleRect;
    /// Knob travel at a full push, in canvas units; 50 by default.
    float joystickRange = 50.0f;
    /// Scale of the output; 1 by default.
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    UIEvent<Vector2> joystickOutputEvent;

    /// A container-relative offset over this fraction of the size (2.5 = 1 / 0.4) is a full push.
    static constexpr float kPushScale = 2.5f;

    /// The pushed position (length up to 1) before the multiplier, zero while released.
    const Vector2& position() const { return position_; }
    /// The finger steering it, if any.
    std::optional<int> activePointer() const { return activePointer_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

protected:
    /// Return false to ignore a drag entirely (no output, the knob stays).
    virtual bool AcceptsDrag(const PointerEventData& data) { return true; }
    /// Called after each output of a push with the pushed position (scaled and clamped).
    virtual void OnOutput(const Vector2& pushed) {}
    /// Sends an output and places the knob; the base joystick sends the push itself.
    void Output(const Vector2& value);
    void PlaceKnob(const Vector2& anchored);

private:
    Vector2 position_{0.0f};
    std::optional<int> activePointer_;
};

}  // namespace engine
