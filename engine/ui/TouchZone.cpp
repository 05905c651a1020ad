/*
 * Follows a single finger from press to release and forwards its scaled movement to listeners.
 * activePointer_ gates everything: the first press claims it, and drags or releases with another
 * id are ignored. Release and disabling both clear it, then send a zero delta ahead of onRelease.
 */
#include "engine/ui/TouchZone.h"

namespace engine {

void TouchZone::Output(Vector2 delta) {
    delta *= magnitudeMultiplier;
    if (invertXOutputValue) delta.x = -delta.x;
    if (invertYOutputValue) delta.y = -delta.y;
    touchZoneOutputEvent.Invoke(delta);
}

void TouchZone::OnPointerDown(const PointerEventData& data) {
    if (activePointer_) return;  // one finger looks at a time
    activePointer_ = data.pointerId;
    onPress.Invoke();
}

void TouchZone::OnDrag(const PointerEventData& data) {
    if (activePointer_ != data.pointerId) return;
    Output(data.delta);
}

void TouchZone::OnPointerUp(const PointerEventData& data) {
    if (activePointer_ != data.pointerId) return;
    // Cleared before the events go out, so a listener asking isDragging() already gets false.
    activePointer_.reset();
    Output(Vector2(0.0f));
    onRelease.Invoke();
}

// Ends a drag in progress as a release would; the finger's real release then no longer matches and
// sends nothing more.
void TouchZone::OnDisable() {
    if (!activePointer_) return;
    activePointer_.reset();
    Output(Vector2(0.0f));
    onRelease.Invoke();
}

}  // namespace engine
