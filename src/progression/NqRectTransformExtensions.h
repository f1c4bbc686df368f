#pragma once

#include "platform/ui/RectTransform.h"

namespace Orvane {

// Insets of a rectangle from its anchors: left and bottom move the lower-left corner, right and top the upper-right
// corner inwards.
class NqRectTransformExtensions {
public:
    NqRectTransformExtensions() = delete;

    static void SetLeft(Platform::RectTransform& rect, float left) { rect.SetOffsetMin({left, rect.offsetMin().y}); }
    static void SetBottom(Platform::RectTransform& rect, float bottom) {
        rect.SetOffsetMin({rect.offsetMin().x, bottom});
    }
    static void SetRight(Platform::RectTransform& rect, float right) {
        rect.SetOffsetMax({-right, rect.offsetMax().y});
    }
    static void SetTop(Platform::RectTransform& rect, float top) { rect.SetOffsetMax({rect.offsetMax().x, -top}); }
};

}  // namespace Orvane
