/*
 * Paints the flags pixel by pixel from small colour functions and registers them as sprites. Each
 * painter maps a point of the flag, given as fractions of width and height, to one colour, so the
 * picture size matters only to Draw and to the aspect ratio. RegisterAll walks the table of codes
 * and painters and draws only what the registry lacks.
 */
#include "content/FlagSprites.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "services/I18nResourcesManager.h"

namespace Orvane::Content {

namespace {
constexpr float WIDTH_OVER_HEIGHT = static_cast<float>(FlagSprites::WIDTH) / FlagSprites::HEIGHT;

struct Rgb {
    uint8_t r, g, b;
};

// The colour at (u, v), u from the left edge, v from the top, both 0 to 1.
using Painter = std::function<Rgb(float u, float v)>;

// Each band runs up to its end value, so the ends must ascend and the list must not be empty. With
// ends 1/3, 2/3 and 1, t = 0.5 takes the second colour; anything past the last end takes the last
// one.
Rgb Bands(float t, const std::vector<std::pair<float, Rgb>>& bands) {
    for (const auto& [end, colour] : bands)
        if (t < end) return colour;
    return bands.back().second;
}

Rgb UnionFlag(float u, float v) {
    constexpr Rgb BLUE{1, 33, 105}, WHITE{255, 255, 255}, RED{200, 16, 46};
    // In flag heights from the centre: the crosses lie along the axes, the saltire along the corner-to-corner lines.
    const float x = (u - 0.5f) * WIDTH_OVER_HEIGHT, y = v - 0.5f;
    // The first match wins, so the tests run from the top layer down: the upright cross covers the
    // diagonals, and red covers its white border. The red arms are 0.2 flag heights wide.
    if (std::abs(x) < 0.1f || std::abs(y) < 0.1f) return RED;
    if (std::abs(x) < 0.167f || std::abs(y) < 0.167f) return WHITE;
    const float slope = 0.5f / (0.5f * WIDTH_OVER_HEIGHT);
    // Distance from the point to the nearer diagonal; dividing by the hypotenuse turns the
    // vertical gap into a perpendicular one. At x = 0.5, y = 0.2 the gap is 0.133 and the distance
    // 0.111, which is blue.
    const float diagonal = std::min(std::abs(y - slope * x), std::abs(y + slope * x)) / std::hypot(1.0f, slope);
    if (diagonal < 0.033f) return RED;
    if (diagonal < 0.1f) return WHITE;
    return BLUE;
}

Rgb PortugueseFlag(float u, float v) {
    constexpr Rgb GREEN{0, 102, 0}, RED{255, 0, 0}, YELLOW{255, 204, 0};
    const float x = (u - 0.4f) * WIDTH_OVER_HEIGHT, y = v - 0.5f;
    // A ring from 0.18 to 0.26 flag heights around the seam of the two fields, tested first so
    // that it lies over both.
    if (std::abs(std::hypot(x, y) - 0.22f) < 0.04f) return YELLOW;
    return u < 0.4f ? GREEN : RED;
}

const std::vector<std::pair<std::string, Painter>>& Flags() {
    static const std::vector<std::pair<std::string, Painter>> FLAGS{
        {"EN", UnionFlag},
        {"FR", [](float u, float) { return Bands(u, {{1 / 3.0f, {0, 85, 164}}, {2 / 3.0f, {255, 255, 255}}, {1, {239, 65, 53}}}); }},
        {"DE", [](float, float v) { return Bands(v, {{1 / 3.0f, {0, 0, 0}}, {2 / 3.0f, {221, 0, 0}}, {1, {255, 206, 0}}}); }},
        {"ES", [](float, float v) { return Bands(v, {{0.25f, {170, 21, 27}}, {0.75f, {241, 191, 0}}, {1, {170, 21, 27}}}); }},
        {"PT", PortugueseFlag},
        {"IT", [](float u, float) { return Bands(u, {{1 / 3.0f, {0, 146, 70}}, {2 / 3.0f, {255, 255, 255}}, {1, {206, 43, 55}}}); }},
    };
    return FLAGS;
}

std::unique_ptr<Platform::Sprite> Draw(const std::string& code, const Painter& paint) {
    std::vector<uint8_t> rgba(static_cast<size_t>(FlagSprites::WIDTH * FlagSprites::HEIGHT * 4));
    for (int y = 0; y < FlagSprites::HEIGHT; ++y)
        for (int x = 0; x < FlagSprites::WIDTH; ++x) {
            // Samples the middle of the pixel, which keeps u and v strictly between 0 and 1.
            const Rgb colour = paint((x + 0.5f) / FlagSprites::WIDTH, (y + 0.5f) / FlagSprites::HEIGHT);
            // Rows run from the top, four bytes a pixel: x = 2, y = 1 starts at byte 488.
            const size_t i = static_cast<size_t>((y * FlagSprites::WIDTH + x) * 4);
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = 255;
        }
    return std::make_unique<Platform::Sprite>(code, FlagSprites::WIDTH, FlagSprites::HEIGHT, std::move(rgba));
}
}  // namespace

int FlagSprites::RegisterAll() {
    int count = 0;
    for (const auto& [code, paint] : Flags()) {
        const std::string path = std::string(GameShell::I18nResourcesManager::FLAG_FOLDER) + code;
        // A sprite already registered under the path is kept, and it still counts in the result.
        if (Platform::Resources::Load<Platform::Sprite>(path) == nullptr) Platform::Resources::AddAsset(path, Draw(code, paint));
        ++count;
    }
    return count;
}

}  // namespace Orvane::Content
