/*
 * Draws the monster icons and the ground disk in code, without image files. A picture is a
 * function from a point to a colour or nothing; Rasterise samples it over the pixel grid and
 * averages the samples into a sprite. Make combines a rim, pips, a symbol and a fill into such a
 * function, and SymbolOf supplies the symbol as a yes-or-no test on a point. Coordinates run from
 * -1 to 1 with y pointing down, so negative y is up in each formula.
 */
#include "content/MonsterIcon.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace Orvane::Content {

using Platform::Color;

namespace {

// A point of the icon, x right and y down, both from -1 to 1.
using Shape = std::function<bool(float x, float y)>;

struct Point {
    float x, y;
};

// Five points pointing up: outer and inner corners in turn.
std::vector<Point> StarOutline() {
    std::vector<Point> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float radius = corner % 2 == 0 ? 0.48f : 0.2f;
        // Corner 0 is at -90 degrees, which is up because y points down, and gives (0, -0.48).
        // Each further corner turns by 36 degrees.
        const float angle = -std::numbers::pi_v<float> / 2 + static_cast<float>(corner) * std::numbers::pi_v<float> / 5;
        outline.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return outline;
}

// Even-odd crossing test.
bool Inside(const std::vector<Point>& polygon, float x, float y) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too. An empty
    // polygon skips the loop and contains nothing.
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        // The first test passes only when the ends lie on different sides of y, so a horizontal
        // edge is skipped and the division never has a zero divisor. It also keeps a corner lying
        // exactly at y from being counted twice where the outline passes through it.
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// The tests run in order on the exact name, and a name that matches none of them falls through to
// a plain disc.
Shape SymbolOf(const std::string& icon) {
    if (icon == "triangle")
        return [](float x, float y) { return y < 0.32f && y > -0.45f && std::fabs(x) < (y + 0.45f) * 0.55f; };
    if (icon == "square") return [](float x, float y) { return std::fabs(x) < 0.3f && std::fabs(y) < 0.3f; };
    if (icon == "diamond") return [](float x, float y) { return std::fabs(x) + std::fabs(y) < 0.45f; };
    if (icon == "cross")
        return [](float x, float y) {
            return (std::fabs(x) < 0.12f && std::fabs(y) < 0.42f) || (std::fabs(y) < 0.12f && std::fabs(x) < 0.42f);
        };
    if (icon == "star") return [star = StarOutline()](float x, float y) { return Inside(star, x, y); };
    // A disc of radius 0.4 with a second one, shifted right and up, cut out of it, which leaves a
    // crescent on the left.
    if (icon == "moon")
        return [](float x, float y) { return std::hypot(x, y) < 0.4f && std::hypot(x - 0.2f, y + 0.1f) > 0.32f; };
    if (icon == "eye")
        // An almond with its pupil left in the fill colour.
        return [](float x, float y) {
            // A parabola: the half height is 0.26 in the middle, 0.195 at x 0.23 and zero at the
            // corners, x 0.46.
            const float edge = 0.26f * (1 - (x / 0.46f) * (x / 0.46f));
            return std::fabs(x) < 0.46f && std::fabs(y) < edge && std::hypot(x, y) > 0.12f;
        };
    if (icon == "claw")
        // Three slashes leaning right.
        return [](float x, float y) {
            // The y term shifts each slash sideways: at the top, y -0.38, its middle lies 0.133 to
            // the right of its offset.
            for (float offset : {-0.2f, 0.0f, 0.2f})
                if (std::fabs(y) < 0.38f && std::fabs(x - offset + y * 0.35f) < 0.055f) return true;
            return false;
        };
    // The factor 0.577 is about 1 / √3, the slope of a regular hexagon's sides: the half width
    // shrinks from 0.41 at the middle to about 0.21 at the flat top and bottom.
    if (icon == "hexagon")
        return [](float x, float y) { return std::fabs(y) < 0.35f && std::fabs(x) + std::fabs(y) * 0.577f < 0.41f; };
    if (icon == "leaf")
        // A lens leaning right, on a short stem.
        return [](float x, float y) {
            const float c = 0.82f, s = 0.57f;
            // Turns the point into the leaf's own axes, about 35 degrees round, with v running
            // along the leaf towards its stem at the lower left.
            const float u = c * x + s * y, v = -s * x + c * y;
            // The blade is the overlap of two discs, about 0.2 to each side and 0.37 to each tip,
            // so the stem, which ends at 0.46, sticks out beyond it.
            const bool blade = std::hypot(u - 0.24f, v) < 0.44f && std::hypot(u + 0.24f, v) < 0.44f;
            const bool stem = std::fabs(u) < 0.035f && v > 0.3f && v < 0.46f;
            return blade || stem;
        };
    return [](float x, float y) { return std::hypot(x, y) < 0.33f; };
}

// Small dots along the bottom of the disc, one per difficulty.
bool Pip(float x, float y, int count) {
    for (int i = 0; i < count; ++i) {
        // Centres the row on x 0: three pips sit at -0.17, 0 and 0.17, two at -0.085 and 0.085. A
        // count of zero draws none.
        const float centre = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 0.17f;
        if (std::hypot(x - centre, y - 0.68f) < 0.065f) return true;
    }
    return false;
}

Color Darker(const Color& color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, 1}; }

// Renders `paint` (colour of a point, or none outside) with 2 × 2 samples per pixel.
std::unique_ptr<Platform::Sprite> Rasterise(const std::string& name,
                                            const std::function<std::optional<Color>(float, float)>& paint) {
    constexpr int size = MonsterIcon::SIZE;
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            float sum[4] = {0, 0, 0, 0};
            for (int sample = 0; sample < 4; ++sample) {
                // The samples lie at 0.25 and 0.75 of the pixel; sample % 2 picks the column and
                // sample / 2 the row.
                const float x = (static_cast<float>(column) + 0.25f + 0.5f * static_cast<float>(sample % 2)) /
                                    size * 2 - 1;
                const float y = (static_cast<float>(row) + 0.25f + 0.5f * static_cast<float>(sample / 2)) /
                                    size * 2 - 1;
                if (const std::optional<Color> color = paint(x, y)) {
                    // Colours are weighted by alpha and divided by the alpha sum below, so empty
                    // samples do not darken an edge. A pixel with two of its four samples on an
                    // opaque rim keeps the full rim colour at alpha 128.
                    sum[0] += color->r * color->a;
                    sum[1] += color->g * color->a;
                    sum[2] += color->b * color->a;
                    sum[3] += color->a;
                }
            }
            uint8_t* pixel = &rgba[static_cast<size_t>((row * size + column) * 4)];
            for (int channel = 0; channel < 3; ++channel) {
                const float value = sum[3] > 0 ? sum[channel] / sum[3] : 0;
                pixel[channel] = static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
            }
            pixel[3] = static_cast<uint8_t>(std::clamp(sum[3] / 4, 0.0f, 1.0f) * 255 + 0.5f);
        }
    }
    return std::make_unique<Platform::Sprite>(name, size, size, std::move(rgba));
}

}  // namespace

std::unique_ptr<Platform::Sprite> MonsterIcon::Make(const MonsterSpec& spec) {
    const Shape symbol = SymbolOf(spec.icon);
    const Color fill{spec.color.r, spec.color.g, spec.color.b, 1};
    const Color rim = Darker(fill, 0.5f);
    // A pale monster gets a dark symbol so it still reads.
    const float luminance = 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b;
    // Yellow (1, 1, 0) has a luminance of 0.89 and gets the dark mark, while pure green has 0.59
    // and gets white.
    const Color mark = luminance > 0.75f ? rim : Color::white();
    const int pips = spec.difficulty;
    // The first match wins, so the rim covers the pips and the pips cover the symbol. The captures
    // are copies, symbol included.
    return Rasterise(spec.name, [=](float x, float y) -> std::optional<Color> {
        const float radius = std::hypot(x, y);
        if (radius > 0.96f) return std::nullopt;
        if (radius > 0.86f) return rim;
        if (Pip(x, y, pips)) return rim;
        // The symbol sits a little above the centre to leave room for the pips.
        if (symbol(x, y + 0.08f)) return mark;
        return fill;
    });
}

// The ring is carried by alpha alone over plain white: 255 in the rim, 115 inside, and zero beyond
// the circle.
std::unique_ptr<Platform::Sprite> MonsterIcon::MakeDisk() {
    return Rasterise("MonsterDisk", [](float x, float y) -> std::optional<Color> {
        const float radius = std::hypot(x, y);
        if (radius > 1) return std::nullopt;
        // Brighter rim, fainter middle: it reads as a ring under the monster's feet.
        return Color{1, 1, 1, radius > 0.8f ? 1.0f : 0.45f};
    });
}

}  // namespace Orvane::Content
