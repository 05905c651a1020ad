#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

/// Children in cells of one size, filling rows left to right from the top: inventories and
/// picture grids. Every child is sized to the cell.
class GridLayoutGroup : public LayoutGroup {
public:
    /// Canvas units; 100x100 by default.
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size);
    /// Canvas units between columns (x) and rows (y); none by default.
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& s);
    /// Cells in a row; 0 (the default) fits as many as the padded width holds, at least one.
    int columns() const { return columns_; }
    void SetColumns(int n);

    /// The columns a row holds now.
    int ColumnCount() const;
    Vector2 PreferredSize() const override;
    void Arrange() override;

private:
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    int columns_ = 0;
};

}  // namespace engine
