/*
 * Turns one finger's place inside a container into a stick vector, sends it through an event and
 * mirrors it with a knob. A press claims the stick for its pointer id and goes straight through
 * the drag path, so a touch without movement already steers. Release and disabling both drop the
 * claim and send zero.
 */
#include "engine/ui/VirtualJoystick.h"

#include <glm/geometric.hpp>

#include "engine/ui/RectTransform.h"

namespace engine {

void VirtualJoystick::Output(const Vector2& value) {
    Vector2 v = value * magnitudeMultiplier;
    if (invertXOutputValue) v.x = -v.x;
    if (invertYOutputValue) v.y = -v.y;
    joystickOutputEvent.Invoke(v);
}

void VirtualJoystick::PlaceKnob(const Vector2& anchored) {
    if (RectTransform* knob = handleRect.Get()) knob->SetAnchoredPosition(anchored);
}

void VirtualJoystick::OnPointerDown(const PointerEventData& data) {
    if (activePointer_ && *activePointer_ != data.pointerId) return;  // a second finger
    activePointer_ = data.pointerId;
    OnDrag(data);
}

void VirtualJoystick::OnDrag(const PointerEventData& data) {
    if (activePointer_ != data.pointerId) return;
    if (!AcceptsDrag(data)) return;
    RectTransform* container = containerRect.Get();
    if (!container) return;
    Vector2 local;
    if (!container->ScreenPointToLocalPoint(data.position, local)) return;
    Vector2 size = container->size();
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // In a container 200 wide, a local x of 40 gives 40 / 200 * 2.5 = 0.5, and 80 gives 1.
    Vector2 pushed(local.x / size.x * kPushScale, local.y / size.y * kPushScale);
    // Shorter pushes keep their length, and a zero vector never reaches normalize.
    if (glm::length(pushed) > 1.0f) pushed = glm::normalize(pushed);
    position_ = pushed;
    Output(pushed);
    // The knob follows the finger, without the multiplier or inversion.
    PlaceKnob(pushed * joystickRange);
    OnOutput(pushed);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& data) {
    if (activePointer_ != data.pointerId) return;
    activePointer_.reset();
    position_ = Vector2(0.0f);
    Output(Vector2(0.0f));
    PlaceKnob(Vector2(0.0f));
}

void VirtualJoystick::OnDisable() {
    // Hidden mid-push (the controls switch to driving): the player must stop, not keep walking.
    activePointer_.reset();
    position_ = Vector2(0.0f);
    Output(Vector2(0.0f));
    PlaceKnob(Vector2(0.0f));
}

}  // namespace engine
