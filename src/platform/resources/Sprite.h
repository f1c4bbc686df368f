#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/resources/Asset.h"

namespace Orvane::Platform {

// A named image. Game code only compares sprites and passes them around; the pixels (RGBA, 8 bits per channel, rows
// from the top) are for the renderer.
class Sprite final : public Asset {
public:
    Sprite(std::string name, int width, int height, std::vector<uint8_t> rgba)
        : Asset(std::move(name)), _width(width), _height(height), _rgba(std::move(rgba)) {}

    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<uint8_t>& rgba() const { return _rgba; }
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

private:
    int _width;
    int _height;
    std::vector<uint8_t> _rgba;
};

}  // namespace Orvane::Platform
