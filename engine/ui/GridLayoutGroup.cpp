/*
 * Places children in equal cells, row by row, and reports the size such a block needs.
 * PreferredSize and Arrange both take their row length from ColumnCount, so the measured and
 * placed grids agree for the same width.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/HierarchyRevision.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::SetCellSize(const Vector2& size) {
    cellSize_ = glm::max(size, Vector2(0.0f));
    HierarchyRevision::Bump();
}

void GridLayoutGroup::SetSpacing(const Vector2& s) {
    spacing_ = s;
    HierarchyRevision::Bump();
}

void GridLayoutGroup::SetColumns(int n) {
    columns_ = std::max(n, 0);
    HierarchyRevision::Bump();
}

int GridLayoutGroup::ColumnCount() const {
    if (columns_ > 0) return columns_;
    const float step = cellSize_.x + spacing_.x;
    // Zero-sized cells or strongly negative spacing would make the division below meaningless, so
    // one column is used.
    if (step <= 0.0f) return 1;
    // The last column needs no spacing after it.
    return std::max(1, static_cast<int>(std::floor((InnerSize().x + spacing_.x) / step + 1e-4f)));
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const int n = static_cast<int>(LaidOutChildren().size());
    const int columns = std::min(ColumnCount(), std::max(n, 1));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows. With no children only the
    // padding remains.
    const int rows = n == 0 ? 0 : (n + ColumnCount() - 1) / ColumnCount();
    Vector2 block(columns * cellSize_.x + (columns - 1) * spacing_.x,
                  rows == 0 ? 0.0f : rows * cellSize_.y + (rows - 1) * spacing_.y);
    if (n == 0) block.x = 0.0f;
    return block + Vector2(padding().left + padding().right, padding().top + padding().bottom);
}

void GridLayoutGroup::Arrange() {
    const auto children = LaidOutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    const int perRow = ColumnCount();
    const int columns = std::min(perRow, n);
    const int rows = (n + perRow - 1) / perRow;
    const Vector2 block(columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y);
    // The alignment shares out the space around the whole block, so a short last row still starts
    // at the first column.
    const Vector2 start = (InnerSize() - block) * AlignmentShare();
    for (int i = 0; i < n; ++i) {
        // With 3 per row, child 4 goes to column 1, row 1.
        const Vector2 cell(static_cast<float>(i % perRow), static_cast<float>(i / perRow));
        Place(children[i], start + cell * (cellSize_ + spacing_), cellSize_);
    }
}

}  // namespace engine
