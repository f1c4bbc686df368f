#pragma once

#include <string_view>

#include "content/ResourceObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Orvane::Content {

// Reading values of resources/MainScene.json: a value that is missing falls back to the built-in one; one of the
// wrong type or out of range is logged (file, field, what is allowed) and falls back too, so the game still starts.
class SceneValues {
public:
    static constexpr const char* PATH = "MainScene";
    // Positions and sizes in the scene never reach this far.
    static constexpr ResourceObject::Range SPACE{-1000, 1000};

    // The whole settings object; empty (logged) when the file is missing or not a JSON object.
    static ResourceObject Load();
    // The member object `name`; empty when it is missing or not an object (logged).
    static ResourceObject ObjectOf(const ResourceObject& parent, std::string_view name);
    // [x, y, z], each within `range`.
    static Platform::Vector3 VectorOf(const ResourceObject& parent, std::string_view name, Platform::Vector3 fallback,
                                      ResourceObject::Range range = SPACE);
    // [x, y], each within `range`.
    static Platform::Vector2 PairOf(const ResourceObject& parent, std::string_view name, Platform::Vector2 fallback,
                                    ResourceObject::Range range);
    // [r, g, b] or [r, g, b, a], each 0 to 1.
    static Platform::Color ColorOf(const ResourceObject& parent, std::string_view name, Platform::Color fallback);
    // A number within `range`.
    static float NumberOf(const ResourceObject& parent, std::string_view name, float fallback,
                          ResourceObject::Range range);
    // A whole number within `range`.
    static int IntegerOf(const ResourceObject& parent, std::string_view name, int fallback,
                         ResourceObject::Range range);
};

}  // namespace Orvane::Content
