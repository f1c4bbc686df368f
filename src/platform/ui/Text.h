#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/TextLayout.h"

namespace Orvane::Platform {

// A label in DejaVu Sans: UTF-8 text laid out in the rectangle (see TextLayout) and drawn from the shared glyph atlas
// at the pixel size it shows at on screen.
class Text final : public Graphic {
public:
    enum class HorizontalWrapMode : uint8_t { Wrap, Overflow };

    Text() { color = {0.196f, 0.196f, 0.196f, 1}; }

    int fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    // The text carries colour markup (see RichText): laid out without it, its runs drawn in their colours.
    bool richText = false;

    const std::string& text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    // The layout in the current rectangle; empty without a rect transform or a font.
    const TextLayout& layout();

    void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    const TextLayout& LayoutIn(const Rect& rect);
    TextSettings Settings() const;

    std::string _text;
    RichText _rich;
    // The last layout and what it was made from.
    TextLayout _layout;
    std::string _laidOutText;
    TextSettings _laidOutSettings;
    Rect _laidOutRect;
    FontStyle _laidOutStyle = FontStyle::Normal;
    bool _laidOutRich = false;
    bool _laidOut = false;
};

}  // namespace Orvane::Platform
