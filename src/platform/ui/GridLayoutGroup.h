#pragma once

#include <cstdint>

#include "platform/ui/LayoutGroup.h"

namespace Orvane::Platform {

// Children in cells of `cellSize` (which they take), row by row from the upper left corner. The number of columns is
// as many as fit the padded width (Flexible), or set: `constraintCount` columns, or as many columns as
// `constraintCount` rows need.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout(RectTransform& self) override;

private:
    int ColumnCount(const RectTransform& self, int childCount) const;
};

}  // namespace Orvane::Platform
