/*
 * Places an interface element from its anchors, pivot, size delta and anchored position, and keeps
 * that in step with the plain local position of the base transform. Sizes are derived from the
 * parent on demand, while positions are written down the tree whenever layout runs. The last local
 * position, parent and anchor point are remembered, so a move made directly on the transform is
 * noticed and folded into the anchored position before anything overwrites it. Setters therefore
 * adopt such moves first, then change their value and refresh.
 */
#include "engine/core/HierarchyRevision.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// A copy takes the source's current anchored position, including a move not yet adopted. It starts
// with no remembered parent and marked fresh, so its first layout under a parent reads its
// placement from the local position.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      anchoredPosition_(other.anchoredPosition()),
      lastReference_(other.lastReference_),
      lastLocal_(Vector2(other.localPosition())),
      lastParent_(nullptr),
      fresh_(true),
      parts_() {
    interface_ = true;
}

RectTransform* RectTransform::Of(const GameObject* object) {
    return object ? dynamic_cast<RectTransform*>(object->transform()) : nullptr;
}

RectTransform* RectTransform::Of(const Component* component) {
    return component ? Of(component->gameObject()) : nullptr;
}

UIRect RectTransform::ParentRect() const {
    // A parent without a RectTransform gives a default rectangle to measure against.
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

UIRect RectTransform::rect() const { return RectIn(ParentRect()); }

UIRect RectTransform::RectIn(const UIRect& parentRect) const {
    Vector2 parentSize = parentRect.size();
    // The anchors' span takes a share of the parent and the delta adds to it: stretched across a
    // parent 400 wide with a delta of -20, the element is 380 wide. With a centred pivot its left
    // edge is at -190, as the rectangle is relative to the pivot.
    Vector2 s = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference(const UIRect& parentRect) const {
    // The pivot picks the point between the anchors, so anchors at 0 and 1 with a pivot of 0.5
    // refer to the parent's middle.
    Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * a;
}

Vector2 RectTransform::CurrentAnchored() const {
    Vector2 local(localPosition());
    // Once laid out, an element found under another parent is measured from its anchor point
    // there, as the remembered one belongs to the old parent.
    if (parent() != lastParent_ && !fresh_) return local - AnchorReference(ParentRect());
    // An unmoved element returns the stored value, even if the parent has since been resized and
    // the anchor point has shifted.
    if (local == lastLocal_) return anchoredPosition_;
    // A new element or a copy is placed by its local position until its first layout; after
    // that, a local move counts from the anchor point it was laid out at.
    return local - (fresh_ && parent() != lastParent_ ? AnchorReference(ParentRect()) : lastReference_);
}

void RectTransform::AdoptExternalMove() {
    // Must come first: it compares against the remembered local position and parent, which the
    // next lines replace.
    anchoredPosition_ = CurrentAnchored();
    lastLocal_ = Vector2(localPosition());
    if (parent() != lastParent_) {
        lastParent_ = parent();
        lastReference_ = AnchorReference(ParentRect());
    }
    fresh_ = false;
}

Vector2 RectTransform::anchoredPosition() const { return CurrentAnchored(); }

void RectTransform::ApplyPosition(const UIRect& parentRect) {
    // Outside moves are taken in before the local position is rewritten, or they would be lost.
    AdoptExternalMove();
    Vector2 reference = AnchorReference(parentRect);
    // The anchored offset stays while the anchor point moves: if a resized parent shifts it from
    // 100 to 150, an offset of 10 puts the element at 160.
    Vector2 local = reference + anchoredPosition_;
    lastReference_ = reference;
    // Remembering the position being written keeps it from looking like an outside move next time.
    lastLocal_ = local;
    const Vector3& current = localPosition();
    // Depth is left as it was, and an unchanged position is not written again.
    if (current.x != local.x || current.y != local.y) SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::RefreshSubtree(const UIRect& parentRect) {
    ApplyPosition(parentRect);
    RefreshChildren();
}

void RectTransform::RefreshChildren() {
    if (childCount() == 0) return;
    // One rectangle serves all the children; it depends on this element's size and pivot, not on
    // its position. Children that are not RectTransforms are skipped together with what lies below
    // them.
    UIRect own = rect();
    for (int i = 0; i < childCount(); ++i)
        if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) child->RefreshSubtree(own);
}

void RectTransform::RefreshLayout() { RefreshSubtree(ParentRect()); }

void RectTransform::SetAnchoredPosition(const Vector2& p) {
    // After this the remembered local position and parent match the present ones, so the adopting
    // step inside ApplyPosition returns the new value instead of working out the old one again.
    AdoptExternalMove();
    anchoredPosition_ = p;
    ApplyPosition(ParentRect());
    if (InInterface()) HierarchyRevision::Bump();
}

void RectTransform::SetAnchorMin(const Vector2& a) { SetAnchors(a, anchorMax_); }
void RectTransform::SetAnchorMax(const Vector2& a) { SetAnchors(anchorMin_, a); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    // Done while the old anchors still stand, because a pending change of parent is measured with
    // them. The anchored position then survives the change, and the element moves with its new
    // anchor point.
    AdoptExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    RefreshLayout();
    if (InInterface()) HierarchyRevision::Bump();
}

void RectTransform::SetPivot(const Vector2& p) {
    // The pivot also enters the anchor point, so pending moves are settled under the old one.
    AdoptExternalMove();
    pivot_ = p;
    RefreshLayout();
    if (InInterface()) HierarchyRevision::Bump();
}

void RectTransform::SetSizeDelta(const Vector2& s) {
    AdoptExternalMove();
    sizeDelta_ = s;
    RefreshLayout();
    if (InInterface()) HierarchyRevision::Bump();
}

void RectTransform::SetSize(const Vector2& s) {
    // Solves the size formula for the delta: to be 380 wide when stretched across a parent 400
    // wide, the delta must be -20.
    SetSizeDelta(s - (anchorMax_ - anchorMin_) * ParentRect().size());
}

void RectTransform::OnParentChanged() {
    // The local placement is what the re-parenting kept (the world one, when asked); the
    // anchored position follows from it under the new parent.
    Vector2 reference = AnchorReference(ParentRect());
    Vector2 local(localPosition());
    anchoredPosition_ = local - reference;
    lastReference_ = reference;
    lastLocal_ = local;
    lastParent_ = parent();
    fresh_ = false;
    // Stretched anchors may have given this element a new size under the new parent, which shifts
    // the children's anchor points.
    RefreshChildren();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    UIRect r = rect();
    Matrix4 m = localToWorldMatrix();
    auto at = [&](float x, float y) { return Vector3(m * Vector4(x, y, 0.0f, 1.0f)); };
    // Order is lower left, upper left, upper right, lower right for positive sizes.
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height), at(r.x + r.width, r.y)};
}

UIRect RectTransform::ScreenRect() const {
    auto c = WorldCorners();
    // The upright box around all four corners, so a rotated element gets a box larger than itself.
    // World x and y are used directly as screen coordinates.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    Matrix4 inv = worldToLocalMatrix();
    Vector3 origin(inv * Vector4(screen.x, screen.y, 0.0f, 1.0f));
    // A w of 0 makes this a direction, untouched by translation.
    Vector3 dir(inv * Vector4(0.0f, 0.0f, 1.0f, 0.0f));
    // The element is seen edge-on, so the line through the screen point never meets its plane at
    // one point.
    if (std::abs(dir.z) < 1e-6f) return false;
    // Follows the line to local z = 0: from z = 6 with a slope of 2, t is -3.
    float t = -origin.z / dir.z;
    local = Vector2(origin + dir * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    // The order matters: the local point is only set when the conversion succeeds.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // Climbs to the root without stopping at a match, so with nested canvases the outermost one is
    // returned.
    for (const Transform* t = this; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace engine
