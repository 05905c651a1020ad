#pragma once

#include "engine/core/HierarchyRevision.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

/// A value in a range, set by pressing or dragging along the slider. The fill stretches from
/// the start to the value and the handle sits on it; both are laid out by anchors inside their
/// parents (the fill and handle areas).
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Handlers of a change of value, by code or by finger (not by SetValueWithoutNotify).
    UIEvent<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    /// A range given backwards is taken the right way round; the value is clamped into it.
    void SetRange(float min, float max);
    /// Values snap to whole numbers.
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);
    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    /// The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) {
        interactable_ = on;
        HierarchyRevision::Bump();
    }
    bool IsInteractable() const;

    void Awake() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    float Clean(float v) const;
    void UpdateVisuals();
    void FollowPointer(const Vector2& screen);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    bool interactable_ = true;
    // Where on the handle the finger took it, so grabbing the handle does not make it jump.
    float grabOffset_ = 0.0f;
};

}  // namespace engine
