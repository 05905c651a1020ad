#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children one after another in a column (top to bottom) or a row (left to right), each at
/// its own size along the line; the vertical and horizontal groups are its two ways.
class LinearLayoutGroup : public LayoutGroup {
public:
    /// Canvas units between neighbours; 0 by default.
    float spacing() const { return spacing_; }
    void SetSpacing(float s);
    /// Children take the group's padded width (column) or height (row); off by default, so
    /// each keeps its own size and the child alignment places it.
    bool stretchChildren() const { return stretch_; }
    void SetStretchChildren(bool on);

    Vector2 PreferredSize() const override;
    void Arrange() override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0.0f;
    bool stretch_ = false;
};

}  // namespace engine
