#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/ui/TextAnchor.h"

namespace Orvane::Platform {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the children of its object (those active, with a rect transform, in sibling order) inside the object's
// rectangle less the padding; the block of children sits in that area as childAlignment says. Children are anchored
// to the upper left corner. Runs at every layout update of the user interface, parents before children.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout(RectTransform& self) = 0;

protected:
    static std::vector<RectTransform*> LayoutChildren(const RectTransform& self);
    // The upper left corner, as an offset from the upper left corner of `self` (x rightward, y downward), of a block
    // of `blockSize` aligned in the padded area.
    Vector2 BlockStart(const RectTransform& self, Vector2 blockSize) const;
    // Gives the child this size with its upper left corner at `topLeft` (as BlockStart measures).
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);
    Vector2 InnerSize(const RectTransform& self) const;
};

}  // namespace Orvane::Platform
