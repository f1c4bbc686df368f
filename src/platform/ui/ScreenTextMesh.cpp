/*
 * Builds one quad per visible glyph of a line of text and appends them to the draw list as a
 * single mesh. The text is laid out first, then each glyph is looked up in the shared atlas at the
 * same whole pixel size, so that pen positions and glyph images agree.
 */
#include "platform/ui/ScreenTextMesh.h"

#include <cmath>

#include "platform/ui/Font.h"
#include "platform/ui/FontAtlas.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiMesh.h"
#include "platform/ui/UiPlacement.h"

namespace Orvane::Platform {

void ScreenTextMesh::Append(UiDrawList& list, const ScreenText& text) {
    const Font* font = Font::Get(FontStyle::Bold);
    // Rounded to whole pixels, so 12.6 becomes 13; sizes that round below 1 draw nothing.
    const int pixels = static_cast<int>(std::lround(text.size));
    if (font == nullptr || pixels < 1) return;
    TextSettings settings;
    settings.fontSize = static_cast<float>(pixels);
    settings.alignment = TextAnchor::LowerLeft;
    settings.wrap = false;
    const TextLayout layout =
        TextLayout::Compute(*font, text.text, {text.x, text.y, 1e6f, settings.fontSize * 1.3f}, settings);
    FontAtlas& atlas = FontAtlas::Shared();
    UiMesh mesh;
    mesh.texture.font = &atlas;
    for (const PlacedGlyph& placed : layout.glyphs) {
        const FontAtlas::Glyph* glyph = atlas.Find(*font, placed.glyph, pixels);
        // A glyph with no width, or one the atlas does not supply, adds no quad.
        if (glyph == nullptr || glyph->width == 0) continue;
        const float left = placed.pen.x + static_cast<float>(glyph->left);
        // With y upward, the glyph's top offset is subtracted from the pen and the bottom lies
        // below it; v0 therefore goes with the upper edge.
        const float top = placed.pen.y - static_cast<float>(glyph->top);
        const float right = left + static_cast<float>(glyph->width);
        const float bottom = top - static_cast<float>(glyph->height);
        const UiVertex quad[4] = {{{left, bottom}, {glyph->u0, glyph->v1}, text.color},
                                  {{left, top}, {glyph->u0, glyph->v0}, text.color},
                                  {{right, top}, {glyph->u1, glyph->v0}, text.color},
                                  {{right, bottom}, {glyph->u1, glyph->v1}, text.color}};
        mesh.AddQuad(quad);
    }
    list.Append(mesh, UiPlacement{}, std::nullopt);
}

}  // namespace Orvane::Platform
