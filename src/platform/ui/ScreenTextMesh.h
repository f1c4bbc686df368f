#pragma once

#include "platform/render/ScreenText.h"
#include "platform/ui/UiDrawList.h"

namespace Orvane::Platform {

// Lays out a line of screen text in the system font and adds its glyphs to a draw list, so that an overlay drawn
// outside any canvas can show figures.
class ScreenTextMesh {
public:
    static void Append(UiDrawList& list, const ScreenText& text);
};

}  // namespace Orvane::Platform
