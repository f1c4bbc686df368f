#pragma once

#include <memory>

#include "platform/resources/Sprite.h"

namespace Orvane {

class NqSpriteExtensions {
public:
    NqSpriteExtensions() = delete;

    // A new sprite over a copy of the pixels, covering them whole, pivot at the centre. A sprite is compared by
    // identity, so the copy never matches the original in a catalog lookup.
    static std::unique_ptr<Platform::Sprite> Copy(const Platform::Sprite& sprite) {
        auto copy = std::make_unique<Platform::Sprite>(sprite.name(), sprite.width(), sprite.height(), sprite.rgba());
        copy->pivot = {0.5f, 0.5f};
        copy->pixelsPerUnit = sprite.pixelsPerUnit;
        return copy;
    }
};

}  // namespace Orvane
