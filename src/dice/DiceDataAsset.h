#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Asset.h"

namespace Orvane {

namespace Platform {
class Sprite;
}

// The sprites of a die's faces, in face order, with the quality flags the bonus reel reads. Sprites live in the
// resource registry for the whole run.
class DiceDataAsset : public Platform::Asset {
public:
    static constexpr size_t DEFAULT_FACE_COUNT = 6;
    // Where the face sets are registered: "DiceData/<name>".
    static constexpr std::string_view REGISTERED_FOLDER = "DiceData";

    explicit DiceDataAsset(std::string name = "DiceDataAsset")
        : Asset(std::move(name)), _arrFaces(DEFAULT_FACE_COUNT, nullptr) {}

    bool isGood = false;
    bool isRare = false;
    bool isLegendary = false;

    const std::vector<Platform::Sprite*>& GetArraySprites() const { return _arrFaces; }
    // Ignored outside the array.
    void SetSprite(size_t index, Platform::Sprite* sprite) {
        if (index < _arrFaces.size()) _arrFaces[index] = sprite;
    }
    void SetArraySprites(std::vector<Platform::Sprite*> sprites) { _arrFaces = std::move(sprites); }

private:
    std::vector<Platform::Sprite*> _arrFaces;
};

}  // namespace Orvane
