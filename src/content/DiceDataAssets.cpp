/*
 * Reads face sets from JSON text assets and registers them as DiceDataAsset objects. Parse checks
 * one document completely before it creates the asset, and reports the first problem through
 * `error`. RegisterAll runs it over a folder and publishes the good sets under a second folder,
 * where they can be loaded by file name.
 */
#include "content/DiceDataAssets.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

using nlohmann::json;

std::unique_ptr<DiceDataAsset> DiceDataAssets::Parse(const std::string& name, std::string_view text,
                                                     std::string& error) {
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches together with valid JSON that is not an object. The `value` calls below throw on
    // anything but an object.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    // A missing "faces" becomes null, which is no array, so it gets the same error as one of the
    // wrong type.
    const json faces = document.value("faces", json());
    if (!faces.is_array() || faces.empty()) {
        error = "\"faces\" must be a non-empty array of sprite paths";
        return nullptr;
    }
    std::vector<Platform::Sprite*> sprites;
    // The order in the array is the order of the die's faces, so a bad entry rejects the set;
    // skipping it would shift the later faces.
    for (const json& face : faces) {
        if (!face.is_string()) {
            error = "every face must be a sprite path";
            return nullptr;
        }
        auto* sprite = Platform::Resources::Load<Platform::Sprite>(face.get<std::string>());
        if (sprite == nullptr) {
            error = "no sprite at \"" + face.get<std::string>() + "\"";
            return nullptr;
        }
        sprites.push_back(sprite);
    }
    // Reading a flag of another type as a bool would throw further down, so types are checked
    // first. A flag may be left out and then counts as false, but an explicit null is refused.
    for (const char* flag : {"isGood", "isRare", "isLegendary"}) {
        if (document.contains(flag) && !document[flag].is_boolean()) {
            error = std::string("\"") + flag + "\" must be true or false";
            return nullptr;
        }
    }
    auto asset = std::make_unique<DiceDataAsset>(name);
    asset->SetArraySprites(std::move(sprites));
    asset->isGood = document.value("isGood", false);
    asset->isRare = document.value("isRare", false);
    asset->isLegendary = document.value("isLegendary", false);
    return asset;
}

// A set that fails to parse is logged and passed over without stopping the rest. The result counts
// only the registered sets, so it can be lower than the number of files.
int DiceDataAssets::RegisterAll() {
    int registered = 0;
    for (const Platform::TextAsset* text : Platform::Resources::LoadAll<Platform::TextAsset>(FOLDER)) {
        std::string error;
        auto asset = Parse(text->name(), text->text(), error);
        if (!asset) {
            Platform::Log::Error("content", "resources/" + std::string(FOLDER) + "/" + text->name() +
                                                ".json: " + error + "; this face set is left out");
            continue;
        }
        Platform::Resources::AddAsset(std::string(REGISTERED_FOLDER) + "/" + text->name(), std::move(asset));
        ++registered;
    }
    return registered;
}

}  // namespace Orvane::Content
