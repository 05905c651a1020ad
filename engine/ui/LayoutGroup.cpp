/*
 * Shared half of the layout groups: it registers an enabled group with the interface's layout pass
 * and gives subclasses the measures and the placing step for their arranging. A subclass gathers
 * the children, works out corners in y-down coordinates from the padded top-left, and hands each
 * one to the placing step, which turns it into an anchored position. Changes to the settings bump
 * the hierarchy revision.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/HierarchyRevision.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::SetPadding(const Padding& p) {
    padding_ = p;
    HierarchyRevision::Bump();
}

void LayoutGroup::SetChildAlignment(TextAlignment a) {
    childAlignment_ = a;
    HierarchyRevision::Bump();
}

void LayoutGroup::OnEnable() { UISystem::Get().layout().Add(this); }

void LayoutGroup::OnDisable() {
    // The system is looked up rather than assumed, so disabling a group does nothing when there is
    // no UISystem.
    if (auto* system = Engine::FindSystem<UISystem>()) system->layout().Remove(this);
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = RectTransform::Of(t->GetChild(i));
        if (child && child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyed()) children.push_back(child);
    }
    return children;
}

Vector2 LayoutGroup::InnerSize() const {
    const auto* rt = RectTransform::Of(this);
    const Vector2 size = rt ? rt->size() : Vector2(0.0f);
    // Padding wider than the group gives 0, not a negative size.
    return {std::max(size.x - padding_.left - padding_.right, 0.0f), std::max(size.y - padding_.top - padding_.bottom, 0.0f)};
}

Vector2 LayoutGroup::AlignmentShare() const {
    switch (childAlignment_) {
        case TextAlignment::TopLeft: return {0.0f, 0.0f};
        case TextAlignment::Top: return {0.5f, 0.0f};
        case TextAlignment::TopRight: return {1.0f, 0.0f};
        case TextAlignment::Left: return {0.0f, 0.5f};
        case TextAlignment::Center: return {0.5f, 0.5f};
        case TextAlignment::Right: return {1.0f, 0.5f};
        case TextAlignment::BottomLeft: return {0.0f, 1.0f};
        case TextAlignment::Bottom: return {0.5f, 1.0f};
        case TextAlignment::BottomRight: return {1.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

void LayoutGroup::Place(RectTransform* child, Vector2 corner, Vector2 size) const {
    const Vector2 topLeft(0.0f, 1.0f);
    // Anchors come first: only with both at one point does the size delta equal the size.
    if (child->anchorMin() != topLeft || child->anchorMax() != topLeft) child->SetAnchors(topLeft, topLeft);
    if (child->sizeDelta() != size) child->SetSizeDelta(size);
    const Vector2 pivot = child->pivot();
    // The pivot is what gets positioned, and y flips to point up. Padding 5, corner (10, 20), size
    // 100 by 40 and a centred pivot give x = 5 + 10 + 50 = 65 and y = -25 - 20 = -45.
    const Vector2 anchored{padding_.left + corner.x + pivot.x * size.x, -(padding_.top + corner.y) - (1.0f - pivot.y) * size.y};
    if (child->anchoredPosition() != anchored) child->SetAnchoredPosition(anchored);
}

}  // namespace engine
