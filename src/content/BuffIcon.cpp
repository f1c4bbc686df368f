/*
 * Paints a buff's icon point by point. Symbol turns the buff into a test that says whether a point
 * belongs to its white sign, built from boxes, circles and polygons in one coordinate system. Draw
 * takes four points in each pixel, sorts each into outside, symbol, rim or face, and averages them
 * into RGBA bytes.
 */
#include "content/BuffIcon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace Orvane::Content {

namespace {

// Coordinates run from -1 to 1 across the picture, y upwards.
struct Point {
    float x, y;
};

using Shape = std::function<bool(Point)>;

// Counts the edges to the right of the point; an odd number means inside. An edge whose ends lie
// on the same side of p.y is skipped, horizontal ones included, so the division never meets a zero
// height. An empty polygon contains nothing.
bool InPolygon(Point p, const std::vector<Point>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool InBox(Point p, float left, float bottom, float right, float top) {
    return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
}

bool InCircle(Point p, Point centre, float radius) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

// A box above and half an ellipse below, meeting at q.y = 0 where both are 0.45 wide to each side.
// Dividing the point by the scale shrinks the shape: at 0.72 the half width is 0.324. The scale
// must not be zero.
bool InShieldOutline(Point p, float scale) {
    const Point q{p.x / scale, (p.y - 0.02f) / scale};
    if (q.y >= 0) return q.y <= 0.55f && std::fabs(q.x) <= 0.45f;
    return (q.x / 0.45f) * (q.x / 0.45f) + (q.y / 0.68f) * (q.y / 0.68f) <= 1;
}

// Points right: the middle of the stroke falls back by 0.75 for each unit away from the axis. With
// tipX 0.5 it covers x from 0.37 to 0.63 at y = 0, and from -0.005 to 0.255 at y = 0.5.
bool InChevron(Point p, float tipX) {
    return std::fabs(p.y) <= 0.5f && std::fabs(p.x - (tipX - std::fabs(p.y) * 0.75f)) <= 0.13f;
}

// Ten corners 36 degrees apart, outer and inner in turn, starting straight up. The whole star is
// lowered by 0.04, so an outer radius of 0.66 puts the top at 0.62.
std::vector<Point> Star(float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = 1.5707964f + static_cast<float>(i) * 0.62831855f;
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle) - 0.04f});
    }
    return points;
}

// The polygons are captured in the returned test, so they are built once per icon and not once per
// sample. A value without a case gets a test that is never true, which leaves a plain disc.
Shape Symbol(Buff buff) {
    switch (buff) {
        case Buff::Sword:
            return [tip = std::vector<Point>{{-0.09f, 0.58f}, {0.09f, 0.58f}, {0, 0.76f}}](Point p) {
                return InBox(p, -0.09f, -0.34f, 0.09f, 0.58f) || InPolygon(p, tip) ||
                       InBox(p, -0.32f, -0.44f, 0.32f, -0.34f) || InBox(p, -0.05f, -0.66f, 0.05f, -0.44f) ||
                       InCircle(p, {0, -0.70f}, 0.09f);
            };
        case Buff::Heal:
            return [](Point p) {
                return InBox(p, -0.17f, -0.56f, 0.17f, 0.56f) || InBox(p, -0.56f, -0.17f, 0.56f, 0.17f);
            };
        case Buff::Shield:
            // The outline without its smaller copy leaves a hollow shield.
            return [](Point p) { return InShieldOutline(p, 1) && !InShieldOutline(p, 0.72f); };
        case Buff::Sprint:
            return [](Point p) { return InChevron(p, 0.05f) || InChevron(p, 0.5f); };
        case Buff::Grow:
            return [head = std::vector<Point>{{-0.5f, 0.08f}, {0.5f, 0.08f}, {0, 0.66f}}](Point p) {
                return InPolygon(p, head) || InBox(p, -0.16f, -0.6f, 0.16f, 0.08f);
            };
        case Buff::Rarity: {
            const std::vector<Point> star = Star(0.66f, 0.27f);
            return [star](Point p) { return InPolygon(p, star); };
        }
    }
    return [](Point) { return false; };
}

// Adding a half before the cast rounds to the nearest byte: 0.5 becomes 128, where plain
// truncation would give 127.
uint8_t Channel(float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

std::unique_ptr<Platform::Sprite> BuffIcon::Draw(std::string name, Buff buff, Platform::Color color) {
    constexpr float DISC = 0.94f;
    constexpr float RIM = 0.82f;
    constexpr int SAMPLES = 2;  // per axis: edges are smoothed by averaging 2 x 2 samples
    const Shape symbol = Symbol(buff);
    const Platform::Color rim{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1};
    const Platform::Color white = Platform::Color::white();

    std::vector<uint8_t> rgba(static_cast<size_t>(SIZE * SIZE * 4));
    for (int row = 0; row < SIZE; ++row) {
        for (int column = 0; column < SIZE; ++column) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    // Samples sit at the middle of each quarter pixel, and row 0 is the top: the
                    // very first one lies at about (-0.996, 0.996).
                    const Point p{(column + (sx + 0.5f) / SAMPLES) * 2.0f / SIZE - 1,
                                  1 - (row + (sy + 0.5f) / SAMPLES) * 2.0f / SIZE};
                    const float distance = std::sqrt(p.x * p.x + p.y * p.y);
                    if (distance > DISC) continue;
                    // The symbol wins over the rim and the rim over the face, so a symbol reaching
                    // past RIM would stay white.
                    const Platform::Color& paint = symbol(p) ? white : distance > RIM ? rim : color;
                    r += paint.r;
                    g += paint.g;
                    b += paint.b;
                    a += 1;
                }
            }
            uint8_t* pixel = &rgba[static_cast<size_t>((row * SIZE + column) * 4)];
            // Colour averaged over the covered samples only, so the disc's edge fades out instead of darkening.
            const float covered = std::max(a, 1.0f);
            // The divisor is at least 1, so a pixel with no covered sample gives 0 and not 0 / 0.
            pixel[0] = Channel(r / covered);
            pixel[1] = Channel(g / covered);
            pixel[2] = Channel(b / covered);
            // Three covered samples of four in an opaque colour give 0.75, stored as 191.
            pixel[3] = Channel(a / (SAMPLES * SAMPLES) * color.a);
        }
    }
    return std::make_unique<Platform::Sprite>(std::move(name), SIZE, SIZE, std::move(rgba));
}

}  // namespace Orvane::Content
