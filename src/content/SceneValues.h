#pragma once

#include <nlohmann/json.hpp>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace Orvane::Content {

// Reading values of resources/MainScene.json: anything missing or malformed falls back to the built-in value.
class SceneValues {
public:
    // The whole settings object; empty (logged) when the file is missing or not a JSON object.
    static nlohmann::json Load();
    // [x, y, z]
    static Platform::Vector3 VectorOr(const nlohmann::json& value, Platform::Vector3 fallback);
    // [r, g, b] or [r, g, b, a], each 0 to 1.
    static Platform::Color ColorOr(const nlohmann::json& value, Platform::Color fallback);
    // A number within [minimum, maximum].
    static float NumberOr(const nlohmann::json& value, float fallback, float minimum, float maximum);
};

}  // namespace Orvane::Content
