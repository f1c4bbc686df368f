/*
 * Sums the children's widths and the gaps to find where the aligned row starts, then walks x along
 * it, keeping each child's size.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

void HorizontalLayoutGroup::SetLayout(RectTransform& self) {
    const std::vector<RectTransform*> children = LayoutChildren(self);
    // Must come first: size() - 1 below would wrap around for an empty list.
    if (children.empty()) return;
    float rowWidth = spacing * static_cast<float>(children.size() - 1);
    for (const RectTransform* child : children) rowWidth += child->rect().width;
    const float innerHeight = InnerSize(self).y;
    const float alignY = AlignmentFactors(childAlignment).y;
    // Only x is used, so the block height can be 0.
    float x = BlockStart(self, {rowWidth, 0}).x;
    for (RectTransform* child : children) {
        const Vector2 size = child->rect().size();
        Place(*child, {x, padding.top + (innerHeight - size.y) * alignY}, size);
        x += size.x + spacing;
    }
}

}  // namespace Orvane::Platform
