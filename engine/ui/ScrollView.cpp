#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool ScrollView::ContentBox(Vector2& topLeft, Vector2& size) const {
    RectTransform* c = content.Get();
    if (!c || c->parent() != transform()) return false;
    const UIRect r = c->rect();
    const Vector2 at(c->localPosition());
    topLeft = {at.x + r.x, at.y + r.y + r.height};
    size = r.size();
    return true;
}

Vector2 ScrollView::ScrollOffset() const {
    Vector2 topLeft, size;
    const auto* view = RectTransform::Of(this);
    if (!view || !ContentBox(topLeft, size)) return Vector2(0.0f);
    const UIRect v = view->rect();
    return {v.x - topLeft.x, topLeft.y - (v.y + v.height)};
}

Vector2 ScrollView::MaxScrollOffset() const {
    Vector2 topLeft, size;
    const auto* view = RectTransform::Of(this);
    if (!view || !ContentBox(topLeft, size)) return Vector2(0.0f);
    return glm::max(size - view->rect().size(), Vector2(0.0f));
}

void ScrollView::SetScrollOffset(Vector2 offset) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 limit = MaxScrollOffset();
    const Vector2 held{horizontal ? std::clamp(offset.x, 0.0f, limit.x) : 0.0f,
                       vertical ? std::clamp(offset.y, 0.0f, limit.y) : 0.0f};
    const Vector2 now = ScrollOffset();
    if (held == now) return;
    // A larger offset moves the content left (x) and up (y).
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2(now.x - held.x, held.y - now.y));
}

void ScrollView::ScrollBy(Vector2 units) { SetScrollOffset(ScrollOffset() + Vector2(-units.x, units.y)); }

void ScrollView::OnDrag(const PointerEventData& data) {
    if (glm::length(data.position - data.pressPosition) > dragThreshold) UISystem::Get().CancelClick(data.pointerId);
    // Screen pixels to the view's units: the content follows the finger exactly.
    const Vector3 scale = transform()->lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    ScrollBy({data.delta.x / scale.x, data.delta.y / scale.y});
}

void ScrollView::OnScroll(const PointerEventData& data) {
    // The wheel turned away from the user goes back up the list (the content moves down); a
    // view that only scrolls sideways takes the usual wheel sideways.
    Vector2 notches = data.scrollDelta;
    if (!vertical && horizontal && notches.x == 0.0f) notches.x = -notches.y;
    ScrollBy({-notches.x * wheelStep, -notches.y * wheelStep});
}

void ScrollView::LateUpdate() { SetScrollOffset(ScrollOffset()); }

}  // namespace engine
