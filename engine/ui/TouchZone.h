#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// An invisible area that turns one finger's drags into deltas (the look zone): each drag
/// sends the finger's movement since its last event, in pixels, to touchZoneOutputEvent (bind
/// it to InputState::LookInput, or listen directly); the release sends zero. Give its object a
/// graphic (an image with alpha 0 will do) so pointers can hit it.
class TouchZone : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    UIEvent<Vector2> touchZoneOutputEvent;
    UIEvent<> onPress;
    UIEvent<> onRelease;
    /// Scale of the output; 1 by default.
    float magnitudeMultiplier = 1.0f;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;

    bool isDragging() const { return activePointer_.has_value(); }
    std::optional<int> activePointer() const { return activePointer_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnDisable() override;

private:
    void Output(Vector2 delta);
    std::optional<int> activePointer_;
};

}  // namespace engine
