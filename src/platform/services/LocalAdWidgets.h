#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Font.h"

namespace Orvane::Platform {

class Button;
class Image;
class RectTransform;
class Text;
class Transform;

// The pieces and colours the local advertisement network's screens are built from, so that its cards, its banner and
// its debugging screen look like one family.
class LocalAdWidgets {
public:
    static constexpr Color COVER{0.02f, 0.02f, 0.05f, 0.93f};
    static constexpr Color PANEL{0.11f, 0.13f, 0.22f, 1};
    static constexpr Color ACCENT{0.36f, 0.85f, 0.62f, 1};
    static constexpr Color MUTED{0.72f, 0.75f, 0.85f, 1};
    static constexpr Color TRACK{0.05f, 0.06f, 0.1f, 1};

    // A screen-space canvas of its own over the game.
    static RectTransform* AddCanvas(Transform& parent, const char* name, int sortingOrder);
    // A rectangle of `size` centred on `anchor` of its parent.
    static RectTransform* AddRect(const char* name, Transform& parent, Vector2 anchor, Vector2 size);
    // A rectangle covering its parent.
    static RectTransform* AddFill(const char* name, Transform& parent);
    static Image* AddImage(RectTransform& rect, const Color& color, bool blocksPointers);
    // A centred label that lets pointers through.
    static Text* AddText(const char* name, Transform& parent, Vector2 anchor, Vector2 size, const std::string& text,
                         int fontSize, const Color& color, FontStyle style);
    // The light square "×" button that ends a screen.
    static Button* AddCloseButton(Transform& parent, Vector2 anchor, float size);
};

}  // namespace Orvane::Platform
