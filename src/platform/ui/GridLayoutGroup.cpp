/*
 * Arranges children in a grid: ColumnCount settles the columns, the rows follow from the child
 * count, and the whole block is aligned in the padded area before each child is placed by its
 * index.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

int GridLayoutGroup::ColumnCount(const RectTransform& self, int childCount) const {
    const int count = std::max(constraintCount, 1);
    switch (constraint) {
        case Constraint::FixedColumnCount: return count;
        // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        case Constraint::FixedRowCount: return (childCount + count - 1) / count;
        case Constraint::Flexible: break;
    }
    // The last column has no spacing after it, so one spacing is added to the width: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra absorbs rounding error.
    const float fitting = std::floor((InnerSize(self).x + spacing.x + 1e-3f) / (cellSize.x + spacing.x));
    return std::clamp(static_cast<int>(fitting), 1, childCount);
}

void GridLayoutGroup::SetLayout(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutChildren(self);
    const int count = static_cast<int>(children.size());
    if (count == 0) return;
    const int columns = std::min(ColumnCount(self, count), count);
    const int rows = (count + columns - 1) / columns;
    const Vector2 step = cellSize + spacing;
    const Vector2 block{step.x * static_cast<float>(columns) - spacing.x,
                        step.y * static_cast<float>(rows) - spacing.y};
    const Vector2 start = BlockStart(self, block);
    for (int i = 0; i < count; ++i) {
        const Vector2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        Place(*children[static_cast<size_t>(i)], {start.x + cell.x * step.x, start.y + cell.y * step.y}, cellSize);
    }
}

}  // namespace Orvane::Platform
