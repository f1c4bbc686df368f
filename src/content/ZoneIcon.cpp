/*
 * Paints the zone symbols in code, pixel by pixel, instead of loading pictures. Draw maps each
 * pixel of a SIZE by SIZE square into the box from -1 to 1 and asks Inside at nine points whether
 * the chosen symbol covers them. The counts of covered points then become a grey value and an
 * alpha. Inside puts each symbol together from simple tests that depend on their arguments alone,
 * so no state is kept between drawings.
 */
#include "content/ZoneIcon.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Orvane::Content {

namespace {

// Coordinates run from -1 to 1 across the picture, y upwards.
bool InBox(float x, float y, float left, float bottom, float right, float top) {
    return x >= left && x <= right && y >= bottom && y <= top;
}

// The outline of a square of half-size `half` centred on (cx, cy), `thickness` wide.
bool InFrame(float x, float y, float cx, float cy, float half, float thickness) {
    const float dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    return dx <= half && dy <= half && (dx >= half - thickness || dy >= half - thickness);
}

bool InChevronUp(float x, float y, float tipY) {
    // The arm's centre line falls by 0.8 for each unit away from the middle, and the thickness is
    // measured vertically. With tipY 0.62, x = 0.5 puts the centre at 0.22, so y from 0.10 to 0.34
    // is inside.
    return std::fabs(x) <= 0.62f && std::fabs(y - (tipY - std::fabs(x) * 0.8f)) <= 0.12f;
}

bool Inside(ZoneIcon::Symbol symbol, float x, float y) {
    switch (symbol) {
        case ZoneIcon::Symbol::Tornado: {
            // Four bands narrowing toward the ground, each swept a little aside.
            const float bands[][3] = {
                {0.55f, 0.62f, 0}, {0.2f, 0.46f, 0.08f}, {-0.15f, 0.3f, -0.04f}, {-0.5f, 0.15f, 0.05f}};
            for (const auto& band : bands)
                if (std::fabs(y - band[0]) <= 0.11f && std::fabs(x - band[2]) <= band[1]) return true;
            return false;
        }
        case ZoneIcon::Symbol::Reward:
            return InFrame(x, y, 0, 0, 0.62f, 0.13f) || InBox(x, y, -0.09f, -0.36f, 0.09f, 0.36f) ||
                   InBox(x, y, -0.36f, -0.09f, 0.36f, 0.09f);
        case ZoneIcon::Symbol::Multiplier:
            return InFrame(x, y, -0.2f, -0.2f, 0.45f, 0.12f) || InFrame(x, y, 0.25f, 0.25f, 0.45f, 0.12f);
        case ZoneIcon::Symbol::Evolve:
            return InChevronUp(x, y, 0.62f) || InChevronUp(x, y, 0.05f);
    }
    return false;
}

// Clamping before the multiplication keeps the result within 0 to 255, so the cast cannot wrap;
// 0.5 becomes 127.5 and rounds to 128.
uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(value, 0.0f), 1.0f) * 255)); }

}  // namespace

std::unique_ptr<Platform::Sprite> ZoneIcon::Draw(std::string name, Symbol symbol) {
    constexpr float OUTLINE = 0.07f;
    constexpr float SHADE = 0.12f;  // the outline's grey
    std::vector<uint8_t> rgba(static_cast<size_t>(SIZE * SIZE * 4), 0);
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            // 3 × 3 samples a pixel: white where the symbol is, dark grey in a ring around it.
            float white = 0, dark = 0;
            for (int sy = 0; sy < 3; ++sy) {
                for (int sx = 0; sx < 3; ++sx) {
                    const float x = (static_cast<float>(column) + (static_cast<float>(sx) + 0.5f) / 3) * 2 / SIZE - 1;
                    // Rows count downwards while y points upwards, hence the subtraction: row 0
                    // gets the largest y.
                    const float y = 1 - (static_cast<float>(row) + (static_cast<float>(sy) + 0.5f) / 3) * 2 / SIZE;
                    if (Inside(symbol, x, y)) {
                        white += 1;
                        continue;
                    }
                    for (int k = 0; k < 8; ++k) {
                        const float angle = static_cast<float>(k) * 0.7853982f;
                        // Probes eight points, 45 degrees apart, at OUTLINE distance: a sample
                        // outside the symbol belongs to the ring if one of them lands inside. The
                        // break counts the sample once, so white and dark together stay within
                        // nine.
                        if (Inside(symbol, x + OUTLINE * std::cos(angle), y + OUTLINE * std::sin(angle))) {
                            dark += 1;
                            break;
                        }
                    }
                }
            }
            const float covered = white + dark;
            uint8_t* pixel = &rgba[static_cast<size_t>((row * SIZE + column) * 4)];
            // The average runs over the covered samples alone, so an edge pixel fades through its
            // alpha and not toward black. Three white and three dark samples give a shade of (3 +
            // 0.36) / 6 = 0.56 and an alpha of 6 / 9. An empty pixel would divide by zero without
            // the test.
            const float shade = covered > 0 ? (white + dark * SHADE) / covered : 0;
            pixel[0] = pixel[1] = pixel[2] = Byte(shade);
            pixel[3] = Byte(covered / 9);
        }
    }
    return std::make_unique<Platform::Sprite>(std::move(name), SIZE, SIZE, std::move(rgba));
}

}  // namespace Orvane::Content
