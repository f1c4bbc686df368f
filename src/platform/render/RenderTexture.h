#pragma once

#include "platform/resources/Asset.h"

namespace Orvane::Platform {

// An image a camera draws into (Camera::targetTexture) and a material or image can show. The backend keeps the
// pixels; this only names the size. Shared by whoever shows it, so it is held by std::shared_ptr.
class RenderTexture final : public Asset {
public:
    RenderTexture(int width, int height, std::string name = "RenderTexture")
        : Asset(std::move(name)), _width(width > 0 ? width : 1), _height(height > 0 ? height : 1) {}

    int width() const { return _width; }
    int height() const { return _height; }

private:
    int _width;
    int _height;
};

}  // namespace Orvane::Platform
