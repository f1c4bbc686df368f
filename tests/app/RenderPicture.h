#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Orvane::Testing {

// A frame of the game read back (rows from the top, four bytes a pixel), addressed by fractions of its size from the
// top left corner, so that checks hold at any size.
struct RenderPicture {
    struct Pixel {
        int r, g, b;
        int DistanceTo(const Pixel& other) const {
            return std::max({std::abs(r - other.r), std::abs(g - other.g), std::abs(b - other.b)});
        }
        bool IsFloor() const { return g > r + 20 && g > b + 20; }
        bool IsWhite() const { return r > 220 && g > 220 && b > 220; }
    };

    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    Pixel At(float x, float y) const {
        const size_t column = static_cast<size_t>(std::clamp(static_cast<int>(x * width), 0, width - 1));
        const size_t row = static_cast<size_t>(std::clamp(static_cast<int>(y * height), 0, height - 1));
        const size_t i = (row * static_cast<size_t>(width) + column) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The share of the pixels of the region [x0, x1] × [y0, y1] for which `test` holds.
    template <class Test>
    float Share(float x0, float x1, float y0, float y1, Test test) const {
        int inside = 0, total = 0;
        for (int row = static_cast<int>(y0 * height); row < static_cast<int>(y1 * height); ++row)
            for (int column = static_cast<int>(x0 * width); column < static_cast<int>(x1 * width); ++column) {
                ++total;
                if (test(At((static_cast<float>(column) + 0.5f) / width, (static_cast<float>(row) + 0.5f) / height)))
                    ++inside;
            }
        return total > 0 ? static_cast<float>(inside) / static_cast<float>(total) : 0;
    }
    // A grid of (n - 1) × (n - 1) pixels spread over a rectangle of the screen, in pixels from the bottom left as the
    // UI lays it out; column by column, each from the bottom up.
    std::vector<Pixel> Grid(float x, float y, float w, float h, int n) const {
        std::vector<Pixel> samples;
        const float step = 1.0f / static_cast<float>(n);
        for (int i = 1; i < n; ++i)
            for (int j = 1; j < n; ++j)
                samples.push_back(At((x + w * step * static_cast<float>(i)) / static_cast<float>(width),
                                     1 - (y + h * step * static_cast<float>(j)) / static_cast<float>(height)));
        return samples;
    }
    // How many of two grids' pixels differ plainly.
    static int Differing(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        int differing = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) differing += a[i].DistanceTo(b[i]) > 40 ? 1 : 0;
        return differing;
    }
};

// The designers' values of the main scene (camera, seat, overlay), as the game reads them.
inline nlohmann::json MainSceneSettings() {
    std::ifstream file(std::string(ORVANE_RESOURCES_DIR) + "/MainScene.json");
    return nlohmann::json::parse(file, nullptr, false);
}

// What the overlay's clock track looks like over `under`: its colour blended by its alpha.
inline RenderPicture::Pixel ClockTrackOver(const nlohmann::json& overlay, const RenderPicture::Pixel& under) {
    const nlohmann::json& track = overlay["clockTrackColor"];
    const float alpha = track.size() == 4 ? track[3].get<float>() : 1.0f;
    auto blend = [&](int channel, int below) {
        return static_cast<int>(std::lround(255 * track[channel].get<float>() * alpha + below * (1 - alpha)));
    };
    return {blend(0, under.r), blend(1, under.g), blend(2, under.b)};
}

}  // namespace Orvane::Testing
