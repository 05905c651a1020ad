/*
 * Measures and places children along one line, with the same code serving rows and columns by
 * indexing vectors with an along and an across axis. Arranging first totals the sizes and gaps,
 * then uses the alignment share to find the start, and walks a cursor from child to child.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/core/HierarchyRevision.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LinearLayoutGroup::SetSpacing(float s) {
    spacing_ = s;
    HierarchyRevision::Bump();
}

void LinearLayoutGroup::SetStretchChildren(bool on) {
    stretch_ = on;
    HierarchyRevision::Bump();
}

Vector2 LinearLayoutGroup::PreferredSize() const {
    // Work in (along, across) and swap back for a row.
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    Vector2 total(0.0f);
    const auto children = LaidOutChildren();
    for (const RectTransform* child : children) {
        const Vector2 size = child->size();
        total[along] += size[along];
        total[across] = std::max(total[across], size[across]);
    }
    // There is one gap fewer than there are children; the empty check keeps the unsigned
    // subtraction from wrapping.
    if (!children.empty()) total[along] += spacing_ * static_cast<float>(children.size() - 1);
    return total + Vector2(padding().left + padding().right, padding().top + padding().bottom);
}

void LinearLayoutGroup::Arrange() {
    const int along = vertical_ ? 1 : 0, across = 1 - along;
    const auto children = LaidOutChildren();
    // Returning here also keeps the unsigned size() - 1 below from wrapping.
    if (children.empty()) return;
    const Vector2 inner = InnerSize();
    std::vector<Vector2> sizes;
    float length = spacing_ * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) {
        Vector2 size = child->size();
        if (stretch_) size[across] = inner[across];
        length += size[along];
        sizes.push_back(size);
    }
    const Vector2 share = AlignmentShare();
    // With 300 units of room and 200 of content, centring starts at 50. Content of 400 starts at
    // -50, so it overflows both ends equally.
    float cursor = (inner[along] - length) * share[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 corner;
        corner[along] = cursor;
        corner[across] = (inner[across] - sizes[i][across]) * share[across];
        Place(children[i], corner, sizes[i]);
        cursor += sizes[i][along] + spacing_;
    }
}

}  // namespace engine
