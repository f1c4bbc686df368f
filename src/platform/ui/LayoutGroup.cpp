/*
 * Shared arithmetic for layout groups, which collect their children, align a block inside the
 * padding and place each child. Positions here run down from the parent's upper left corner; Place
 * converts them.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

std::vector<RectTransform*> LayoutGroup::LayoutChildren(const RectTransform& self) {
    std::vector<RectTransform*> children;
    for (const auto& child : self.gameObject()->children())
        if (child->activeSelf())
            if (RectTransform* rect = child->GetComponent<RectTransform>()) children.push_back(rect);
    return children;
}

Vector2 LayoutGroup::InnerSize(const RectTransform& self) const {
    const Vector2 size = self.rect().size();
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

Vector2 LayoutGroup::BlockStart(const RectTransform& self, Vector2 blockSize) const {
    const Vector2 free = InnerSize(self) - blockSize;
    const Vector2 align = AlignmentFactors(childAlignment);
    // Free space is negative when the block is too large, so a factor of 0.5 lets it overflow
    // equally on both sides.
    return {padding.left + free.x * align.x, padding.top + free.y * align.y};
}

void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // Moves from the corner to the pivot and flips y: a 100 by 40 child at (10, 20) with a centred
    // pivot gets (60, -40).
    child.SetAnchoredPosition({topLeft.x + size.x * pivot.x, -(topLeft.y + size.y * (1 - pivot.y))});
}

}  // namespace Orvane::Platform
