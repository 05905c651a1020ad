#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/TextLabel.h"

namespace engine {

class RectTransform;

/// Space kept clear inside a layout group's edges, in canvas units.
struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Padding&, const Padding&) = default;
};

/// Places the active children of its element (rows copied from a template into a list, icons
/// along a bar) so no caller computes positions. A controlled child is anchored to the group's
/// top-left corner and keeps its pivot; the group writes its anchored position, and its size
/// where the group says so. Inactive children and children without a RectTransform are left
/// out. Runs in the interface's layout pass, whenever the interface changed.
class LayoutGroup : public Component {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& p);
    /// Where the children sit as a block inside the padded area; top-left by default.
    TextAlignment childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAlignment a);

    /// Width and height that hold every child with the padding and spacing (what a size
    /// fitter on the same element gives it).
    virtual Vector2 PreferredSize() const = 0;
    /// Places the children now (the layout pass calls it).
    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The children the group places, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    /// Puts a child's top-left corner at `corner` (from the group's top-left, x right and y
    /// down) with `size`, writing only what differs.
    void Place(RectTransform* child, Vector2 corner, Vector2 size) const;
    /// The share (0, 0.5 or 1) of the free space before the block, across x and down y.
    Vector2 AlignmentShare() const;
    /// The group's size less the padding.
    Vector2 InnerSize() const;

private:
    Padding padding_;
    TextAlignment childAlignment_ = TextAlignment::TopLeft;
};

}  // namespace engine
