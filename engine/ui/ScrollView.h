#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class RectTransform;

/// A window onto content longer than its panel: the content (a child of this element, most
/// often a list with a vertical group and a size fitter) moves under a finger's drag and the
/// mouse wheel, held so that it always covers the view from its start to its end. What lies
/// outside the view is neither drawn nor hit. A drag longer than `dragThreshold` is a scroll,
/// not a tap, so the row it started on does not click. Put a raycast-target image on the view
/// (it may be clear) so presses between rows reach it.
class ScrollView : public Component, public IDragHandler, public IScrollHandler {
public:
    /// The moving child; its top-left corner starts at the view's top-left.
    Ref<RectTransform> content;
    /// Axes that scroll; vertical only by default.
    bool vertical = true;
    bool horizontal = false;
    /// Canvas units one wheel notch moves; 80 by default.
    float wheelStep = 80.0f;
    /// Screen pixels a finger moves before the gesture is a scroll; 12 by default.
    float dragThreshold = 12.0f;

    /// How far the content is scrolled from its start, in canvas units (x to the right and y
    /// down the list, both at least 0).
    Vector2 ScrollOffset() const;
    /// The largest offset the content allows: how much longer it is than the view.
    Vector2 MaxScrollOffset() const;
    /// Scrolls to an offset, held inside 0..MaxScrollOffset.
    void SetScrollOffset(Vector2 offset);
    /// Moves the content by canvas units (y up, as a finger dragging it up).
    void ScrollBy(Vector2 units);

    void OnDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;
    /// Holds the content inside its range after the list changed length.
    void LateUpdate() override;

private:
    /// The content's top-left corner and size in the view's own space.
    bool ContentBox(Vector2& topLeft, Vector2& size) const;
};

}  // namespace engine
