/*
 * Reads the scene's settings so that a caller always gets a usable value, whatever state the file
 * is in. Load yields the root object, ObjectOf steps down into member objects, and the typed
 * readers take single values from either. A failure at any level becomes an empty object or the
 * caller's fallback, so callers need no error handling of their own.
 */
#include "content/SceneValues.h"

#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

namespace {
// Used in log messages only; the resource itself is loaded through PATH.
constexpr const char* FILE_NAME = "resources/MainScene.json";
constexpr const char* CONSEQUENCE = "the built-in value is used";
}  // namespace

ResourceObject SceneValues::Load() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (asset == nullptr) {
        Platform::Log::Warning("content", std::string(FILE_NAME) + " is missing; using built-in scene values");
        return ResourceObject::Empty(FILE_NAME, CONSEQUENCE, Platform::LogLevel::Warning);
    }
    // Text that fails to parse drops through to the same empty object as a missing file.
    if (std::optional<ResourceObject> settings =
            ResourceObject::Parse(FILE_NAME, asset->text(), CONSEQUENCE, Platform::LogLevel::Warning))
        return *std::move(settings);
    return ResourceObject::Empty(FILE_NAME, CONSEQUENCE, Platform::LogLevel::Warning);
}

ResourceObject SceneValues::ObjectOf(const ResourceObject& parent, std::string_view name) {
    if (std::optional<ResourceObject> object = parent.Object(name)) return *std::move(object);
    return ResourceObject::Empty(parent.file(), CONSEQUENCE, Platform::LogLevel::Warning);
}

// The fallback goes in twice: to the reader as an argument, and to value_or for when no value
// comes back. The other typed readers follow the same pattern.
Platform::Vector3 SceneValues::VectorOf(const ResourceObject& parent, std::string_view name,
                                        Platform::Vector3 fallback, ResourceObject::Range range) {
    return parent.Vector(name, range, fallback).value_or(fallback);
}

Platform::Vector2 SceneValues::PairOf(const ResourceObject& parent, std::string_view name, Platform::Vector2 fallback,
                                      ResourceObject::Range range) {
    return parent.Pair(name, range, fallback).value_or(fallback);
}

Platform::Color SceneValues::ColorOf(const ResourceObject& parent, std::string_view name, Platform::Color fallback) {
    return parent.Color(name, fallback).value_or(fallback);
}

float SceneValues::NumberOf(const ResourceObject& parent, std::string_view name, float fallback,
                            ResourceObject::Range range) {
    return parent.Number(name, range, fallback).value_or(fallback);
}

int SceneValues::IntegerOf(const ResourceObject& parent, std::string_view name, int fallback,
                           ResourceObject::Range range) {
    return parent.Integer(name, range, fallback).value_or(fallback);
}

}  // namespace Orvane::Content
