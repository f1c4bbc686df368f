#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Orvane::Content {

// One JSON object of a resource file, read member by member with its type and range checked at once. Designer data
// reaches physics, navigation and integer fields, where an unchecked 1e30 or a float read into an int crashes or is
// undefined. Every problem is logged naming the file, the member's path ("obstacles[2].size") and what is allowed;
// the reader returns none and the caller decides whether the item is left out or the file refused.
//
// A member that is absent or null is missing: a read given a fallback returns it, a read without one reports it.
class ResourceObject {
public:
    // Accepted numbers, both ends included.
    struct Range {
        double minimum;
        double maximum;
    };

    // The root object of `text`, read from `file` (the name shown in messages, "resources/Maps/Map0.json"). None,
    // logged, when the text is not a JSON object. `consequence` ends every problem's message ("the built-in value is
    // used") and `level` is the level it is logged at.
    static std::optional<ResourceObject> Parse(const std::string& file, std::string_view text,
                                               std::string_view consequence = {},
                                               Platform::LogLevel level = Platform::LogLevel::Error);
    // An object with no members, for a file that was not authored.
    static ResourceObject Empty(const std::string& file, std::string_view consequence = {},
                                Platform::LogLevel level = Platform::LogLevel::Error);

    const std::string& file() const;
    // The path of one of its members, as messages show it: "floor.width", "obstacles[2].size".
    std::string PathOf(std::string_view name) const;
    bool Has(std::string_view name) const { return Member(name) != nullptr; }

    std::optional<float> Number(std::string_view name, Range range, std::optional<float> fallback = {}) const;
    // A whole number (written 3 or 3.0) within `range`.
    std::optional<int> Integer(std::string_view name, Range range, std::optional<int> fallback = {}) const;
    std::optional<bool> Boolean(std::string_view name, std::optional<bool> fallback = {}) const;
    std::optional<std::string> String(std::string_view name, std::optional<std::string> fallback = {}) const;
    // [x, y], each within `range`.
    std::optional<Platform::Vector2> Pair(std::string_view name, Range range,
                                          std::optional<Platform::Vector2> fallback = {}) const;
    // [x, y, z], each within `range`.
    std::optional<Platform::Vector3> Vector(std::string_view name, Range range,
                                            std::optional<Platform::Vector3> fallback = {}) const;
    // [r, g, b] or [r, g, b, a], each from 0 to 1; alpha 1 when left out.
    std::optional<Platform::Color> Color(std::string_view name, std::optional<Platform::Color> fallback = {}) const;

    // A member object; a missing one reads as an empty object unless `required`.
    std::optional<ResourceObject> Object(std::string_view name, bool required = false) const;
    // A member array of objects; a missing one reads as empty unless `required`. None when the member or any of
    // its elements is of another type.
    std::optional<std::vector<ResourceObject>> Objects(std::string_view name, bool required = false) const;

    // A member as authored (none when missing), for a reader that checks its own structure: the arena's elements.
    const nlohmann::json* Authored(std::string_view name) const { return Member(name); }

    // Logs a problem with one of the members: "<file>: \"<path>\" <what>", then the consequence.
    void Report(std::string_view name, std::string_view what) const;
    // Logs a problem with the object as a whole.
    void ReportObject(std::string_view what) const;

private:
    struct Document;

    ResourceObject(std::shared_ptr<const Document> document, const nlohmann::json* node, std::string path);

    const nlohmann::json* Member(std::string_view name) const;
    // `value` when it is a number within `range` (a whole one unless `kind` is "a number"); none, reported, else.
    std::optional<double> CheckedNumber(std::string_view name, const nlohmann::json& value, Range range,
                                        std::string_view kind) const;
    void Write(const std::string& message) const;

    std::shared_ptr<const Document> _document;
    const nlohmann::json* _node;
    std::string _path;
};

}  // namespace Orvane::Content
