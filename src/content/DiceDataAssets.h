#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "dice/DiceDataAsset.h"

namespace Orvane::Content {

// Face sets authored as resources/Dice/<name>.json:
//   {"faces": ["Sprites/Monsters/Slime", ...], "isGood": false, "isRare": false, "isLegendary": false}
// Each face names a sprite in the resource registry; the flags are optional.
class DiceDataAssets {
public:
    static constexpr std::string_view FOLDER = "Dice";
    // Where the parsed assets are registered: "DiceData/<name>".
    static constexpr std::string_view REGISTERED_FOLDER = DiceDataAsset::REGISTERED_FOLDER;

    // None, with `error` saying why, when the text is not such an object or names a sprite that does not exist.
    static std::unique_ptr<DiceDataAsset> Parse(const std::string& name, std::string_view text, std::string& error);
    // Parses and registers every face set; a bad one is logged and skipped. Returns how many were registered.
    static int RegisterAll();
};

}  // namespace Orvane::Content
