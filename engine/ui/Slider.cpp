/*
 * Keeps a number inside a range and mirrors it in the anchors of the fill and the handle. Code and
 * pointer input both end in Set, which cleans the value, stores it, refreshes the anchors and then
 * notifies. A press records where the handle was taken, and later drags subtract that offset.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::Awake() { UpdateVisuals(); }

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    minValue_ = std::min(min, max);
    maxValue_ = std::max(min, max);
    // The old value is cleaned again under the new range: 1 in a range changed to 2..5 becomes 2,
    // and handlers hear of it.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::Clean(float v) const {
    if (std::isnan(v)) v = minValue_;
    v = std::clamp(v, minValue_, maxValue_);
    // Rounding can leave the range, so the result is held to the whole numbers inside it: with
    // 0..2.6, 2.6 rounds to 3 and comes back to 2.
    if (wholeNumbers_) v = std::clamp(std::round(v), std::ceil(minValue_), std::floor(maxValue_));
    return v;
}

void Slider::Set(float v, bool notify) {
    float clean = Clean(v);
    bool changed = clean != value_;
    value_ = clean;
    // Runs even for an unchanged value, since a new range shifts its normalized position.
    UpdateVisuals();
    // The value is stored before the call, so a handler that reads the slider sees the new one.
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
    if (maxValue_ - minValue_ <= 0.0f) return 0.0f;
    return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float n) {
    // NaN is ignored here, whereas Clean would turn it into the minimum.
    if (std::isnan(n)) return;
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.0f, 1.0f));
}

bool Slider::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && PanelGroup::StateOf(gameObject()).interactable;
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo(0.0f), hi(1.0f);
        // At n = 0.25 a right-to-left fill spans 0.75..1 and a left-to-right one 0..0.25; the
        // other axis stays stretched over the parent.
        if (reversed) lo[axis] = 1.0f - n;
        else hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo(0.0f), hi(1.0f);
        // Both anchors coincide along the axis, so the handle's length there comes from its
        // sizeDelta alone.
        lo[axis] = hi[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::FollowPointer(const Vector2& screen) {
    // The handle's parent is the track it slides along; without a handle, the slider itself.
    RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get()) track = dynamic_cast<RectTransform*>(handle->parent());
    if (!track) track = dynamic_cast<RectTransform*>(transform());
    if (!track) return;
    Vector2 local;
    if (!track->ScreenPointToLocalPoint(screen, local)) return;
    const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = vertical ? 1 : 0;
    UIRect r = track->rect();
    float length = r.size()[axis];
    if (length <= 0.0f) return;
    // On a track from -100 with length 200, a pointer at 50 gives 0.75; grabbed 10 past the
    // handle's centre it gives 0.7.
    float n = (local[axis] - grabOffset_ - r.min()[axis]) / length;
    SetNormalizedValue(reversed ? 1.0f - n : n);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // Cleared on each press so that a press on the bare track centres the handle under the
    // pointer.
    grabOffset_ = 0.0f;
    RectTransform* handle = handleRect.Get();
    if (handle && handle->ContainsScreenPoint(data.position)) {
        Vector2 onHandle;
        if (handle->ScreenPointToLocalPoint(data.position, onHandle)) {
            const int axis = direction == Direction::BottomToTop || direction == Direction::TopToBottom ? 1 : 0;
            UIRect hr = handle->rect();
            grabOffset_ = onHandle[axis] - hr.center()[axis];
        }
        return;  // grabbing the handle keeps the value until it moves
    }
    FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (!IsInteractable()) return;
    FollowPointer(data.position);
}

}  // namespace engine
