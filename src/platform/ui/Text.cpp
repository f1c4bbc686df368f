/*
 * Turns a label's string and style into quads in two stages: a layout in local units, then
 * textured rectangles. LayoutIn caches the layout together with the inputs it came from, and both
 * layout() and PopulateMesh go through it, so an unchanged label is not laid out again.
 * PopulateMesh picks a bake size from the laid-out font size and the screen scale, then scales the
 * baked glyph measures back to local units.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/FontAtlas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiMesh.h"

namespace Orvane::Platform {

namespace {
constexpr int MIN_PIXEL_SIZE = 4;
constexpr int MAX_PIXEL_SIZE = 256;
// Glyphs are baked at sizes about 9 % apart, so that a label that grows or shrinks (a pulse, a resized window) reuses
// the glyphs it has instead of filling the atlas.
constexpr float SIZE_STEPS_PER_OCTAVE = 8;

// Rounds on a log2 scale, so that steps are equal ratios: 100 pixels give 53.15 eighths of an
// octave, rounded to 53, which is 98.7 and bakes at 99. The logarithm needs a size above zero;
// PopulateMesh returns early below 1.
int BakeSize(float pixels) {
    const float stepped = std::exp2(std::round(std::log2(pixels) * SIZE_STEPS_PER_OCTAVE) / SIZE_STEPS_PER_OCTAVE);
    return std::clamp(static_cast<int>(std::lround(stepped)), MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
}
}  // namespace

TextSettings Text::Settings() const {
    TextSettings settings;
    settings.fontSize = static_cast<float>(fontSize);
    settings.alignment = alignment;
    settings.wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.lineSpacing = lineSpacing;
    settings.bestFit = resizeTextForBestFit;
    settings.minSize = resizeTextMinSize;
    settings.maxSize = resizeTextMaxSize;
    return settings;
}

const TextLayout& Text::LayoutIn(const Rect& rect) {
    const TextSettings settings = Settings();
    // The style fields are public and change without notice, so staleness is found by comparing
    // values.
    if (_laidOut && _laidOutText == _text && _laidOutSettings == settings && _laidOutRect == rect &&
        _laidOutStyle == fontStyle && _laidOutRich == richText)
        return _layout;
    const Font* font = Font::Get(fontStyle);
    // Parsed before `shown` is taken, which is a view into _rich.plain. With markup off, the reset
    // drops old runs that PopulateMesh would otherwise still colour by.
    _rich = richText ? RichText::Parse(_text) : RichText{};
    const std::string_view shown = richText ? std::string_view(_rich.plain) : std::string_view(_text);
    _layout = font != nullptr ? TextLayout::Compute(*font, shown, rect, settings) : TextLayout{};
    _laidOutRich = richText;
    _laidOutText = _text;
    _laidOutSettings = settings;
    _laidOutRect = rect;
    _laidOutStyle = fontStyle;
    _laidOut = true;
    return _layout;
}

const TextLayout& Text::layout() {
    const RectTransform* rect = rectTransform();
    return LayoutIn(rect != nullptr ? rect->rect() : Rect{});
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    const Font* font = Font::Get(fontStyle);
    const TextLayout& laidOut = LayoutIn(rect);
    // Uses the layout's size, since best fit may have replaced fontSize.
    const float pixels = laidOut.fontSize * pixelsPerUnit;
    if (font == nullptr || laidOut.glyphs.empty() || pixels < 1) return;
    FontAtlas& atlas = FontAtlas::Shared();
    mesh.texture.font = &atlas;
    const int bakeSize = BakeSize(pixels);
    // Undoes the rounding of the bake size: font size 40 at 2.5 pixels per unit wants 100 pixels,
    // bakes at 99, and each baked pixel then covers 40/99 of a unit.
    const float unitsPerPixel = laidOut.fontSize / static_cast<float>(bakeSize);
    const Color base = drawColor();
    for (size_t index = 0; index < laidOut.glyphs.size(); ++index) {
        const PlacedGlyph& placed = laidOut.glyphs[index];
        // A run's colour fades with the label.
        const std::optional<Color> run = index < _rich.colors.size() ? _rich.colors[index] : std::nullopt;
        const Color shade = run ? Color{run->r, run->g, run->b, run->a * base.a} : base;
        const FontAtlas::Glyph* glyph = atlas.Find(*font, placed.glyph, bakeSize);
        if (glyph == nullptr || glyph->width == 0) continue;
        const float left = placed.pen.x + static_cast<float>(glyph->left) * unitsPerPixel;
        // The glyph's top is measured upwards from the baseline, and its height then runs down
        // from there.
        const float top = placed.pen.y - static_cast<float>(glyph->top) * unitsPerPixel;
        const float right = left + static_cast<float>(glyph->width) * unitsPerPixel;
        const float bottom = top - static_cast<float>(glyph->height) * unitsPerPixel;
        const UiVertex quad[4] = {{{left, bottom}, {glyph->u0, glyph->v1}, shade},
                                  {{left, top}, {glyph->u0, glyph->v0}, shade},
                                  {{right, top}, {glyph->u1, glyph->v0}, shade},
                                  {{right, bottom}, {glyph->u1, glyph->v1}, shade}};
        mesh.AddQuad(quad);
    }
}

}  // namespace Orvane::Platform
