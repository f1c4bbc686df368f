#include "content/SceneValues.h"

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

using nlohmann::json;

namespace {
bool IsNumbers(const json& value, size_t minimum, size_t maximum) {
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) return false;
    for (const json& element : value)
        if (!element.is_number()) return false;
    return true;
}
}  // namespace

json SceneValues::Load() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>("MainScene");
    if (asset == nullptr) {
        Platform::Log::Warning("content", "resources/MainScene.json is missing; using built-in scene values");
        return json::object();
    }
    json settings = json::parse(asset->text(), nullptr, false);
    if (settings.is_discarded() || !settings.is_object()) {
        Platform::Log::Error("content", "resources/MainScene.json is not a JSON object; using built-in scene values");
        return json::object();
    }
    return settings;
}

Platform::Vector3 SceneValues::VectorOr(const json& value, Platform::Vector3 fallback) {
    if (!IsNumbers(value, 3, 3)) return fallback;
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
}

Platform::Color SceneValues::ColorOr(const json& value, Platform::Color fallback) {
    if (!IsNumbers(value, 3, 4)) return fallback;
    Platform::Color color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                          value.size() == 4 ? value[3].get<float>() : 1.0f};
    for (float channel : {color.r, color.g, color.b, color.a})
        if (channel < 0 || channel > 1) return fallback;
    return color;
}

float SceneValues::NumberOr(const json& value, float fallback, float minimum, float maximum) {
    if (!value.is_number()) return fallback;
    const float number = value.get<float>();
    return number >= minimum && number <= maximum ? number : fallback;
}

}  // namespace Orvane::Content
