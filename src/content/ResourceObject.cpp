/*
 * Reads typed values out of a parsed JSON tree without throwing on bad input. Parse or Empty puts
 * the tree in a shared Document, and each ResourceObject is a light view of it: a share of the
 * Document, a pointer to one node and that node's path. A read looks its member up, falls back or
 * reports when it is missing, then checks type and range before converting. Problems end in one
 * writer, which adds the file name and the consequence.
 */
#include "content/ResourceObject.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>

namespace Orvane::Content {

using Json = nlohmann::json;

// Views hold raw pointers into root, so the tree must stay unchanged once the first view exists;
// they share it as const.
struct ResourceObject::Document {
    Json root;
    std::string file;
    std::string consequence;
    Platform::LogLevel level;
};

namespace {
// Six significant digits at most, so the text fits the buffer: 1000 shows as 1000, 1e30 as 1e+30
// and 2147483647 as 2.14748e+09.
std::string Shown(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

std::string RangeText(ResourceObject::Range range) {
    return "from " + Shown(range.minimum) + " to " + Shown(range.maximum);
}

// What a bad member holds, short enough for a log line.
std::string Held(const Json& value) {
    if (value.is_number()) return Shown(value.get<double>());
    if (value.is_string() || value.is_boolean()) {
        // The dump keeps a string's quotes, so a log line tells the text "3" from the number 3.
        // Longer dumps are cut to 40 bytes plus the dots.
        std::string text = value.dump();
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }
    return std::string("a JSON ") + value.type_name();
}

// NaN and the infinities are refused whatever the range. With {1, 1000}, both 1 and 1000 pass and
// 0.5 does not.
bool InRange(double number, ResourceObject::Range range) {
    return std::isfinite(number) && number >= range.minimum && number <= range.maximum;
}
}  // namespace

// An empty path marks the root. The node must live as long as the view: it belongs to the document
// or is a static.
ResourceObject::ResourceObject(std::shared_ptr<const Document> document, const Json* node, std::string path)
    : _document(std::move(document)), _node(node), _path(std::move(path)) {}

std::optional<ResourceObject> ResourceObject::Parse(const std::string& file, std::string_view text,
                                                    std::string_view consequence, Platform::LogLevel level) {
    // The false turns exceptions off, so broken text yields a discarded value, tested below,
    // instead of a throw.
    auto document = std::make_shared<Document>(
        Document{Json::parse(text, nullptr, false), file, std::string(consequence), level});
    if (document->root.is_discarded() || !document->root.is_object()) {
        // A temporary root view, made only to log through the usual route; its empty path makes
        // the message speak of "the file".
        ResourceObject(document, &document->root, "")
            .ReportObject(document->root.is_discarded() ? "is not valid JSON (or holds a number beyond any range)"
                                                        : "is not a JSON object");
        return std::nullopt;
    }
    // Taken before the document pointer is moved from in the next statement. The address stays
    // good because moving a shared_ptr does not move the Document it owns.
    const Json* root = &document->root;
    return ResourceObject(std::move(document), root, "");
}

// Reads on this view find every member missing, so they return their fallback or report it.
ResourceObject ResourceObject::Empty(const std::string& file, std::string_view consequence, Platform::LogLevel level) {
    auto document = std::make_shared<Document>(Document{Json::object(), file, std::string(consequence), level});
    const Json* root = &document->root;
    return ResourceObject(std::move(document), root, "");
}

const std::string& ResourceObject::file() const { return _document->file; }

std::string ResourceObject::PathOf(std::string_view name) const {
    return _path.empty() ? std::string(name) : _path + "." + std::string(name);
}

// Null stands for both an absent member and an authored null, which is why "hp": null takes the
// fallback. The pointer leads into the tree and is valid only while the Document lives.
const Json* ResourceObject::Member(std::string_view name) const {
    if (!_node->is_object()) return nullptr;
    const auto found = _node->find(name);
    return found != _node->end() && !found->is_null() ? &*found : nullptr;
}

void ResourceObject::Write(const std::string& message) const {
    const std::string& consequence = _document->consequence;
    Platform::Log::Write(_document->level, "content",
                         _document->file + ": " + message + (consequence.empty() ? "" : "; " + consequence));
}

void ResourceObject::Report(std::string_view name, std::string_view what) const {
    Write("\"" + PathOf(name) + "\" " + std::string(what));
}

void ResourceObject::ReportObject(std::string_view what) const {
    Write((_path.empty() ? std::string("the file") : "\"" + _path + "\"") + " " + std::string(what));
}

std::optional<double> ResourceObject::CheckedNumber(std::string_view name, const Json& value, Range range,
                                                    std::string_view kind) const {
    // The wording doubles as the switch: any kind other than exactly "a number" demands a whole
    // value, so rewording it at a call changes the check.
    const bool whole = kind != "a number";
    if (value.is_number()) {
        const double number = value.get<double>();
        // Comparing with the floor accepts 3.0 and refuses 3.5.
        if (InRange(number, range) && (!whole || std::floor(number) == number)) return number;
    }
    Report(name, "must be " + std::string(kind) + " " + RangeText(range) + ", not " + Held(value));
    return std::nullopt;
}

std::optional<float> ResourceObject::Number(std::string_view name, Range range, std::optional<float> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be a number " + RangeText(range));
        // The fallback is returned as given, without a range check.
        return fallback;
    }
    const std::optional<double> number = CheckedNumber(name, *value, range, "a number");
    // A present but bad value gives none even when there is a fallback, so callers can tell a
    // mistake from an omission. The other readers keep the same rule.
    return number ? std::optional<float>(static_cast<float>(*number)) : std::nullopt;
}

std::optional<int> ResourceObject::Integer(std::string_view name, Range range, std::optional<int> fallback) const {
    // Narrows the range to what an int can hold, so the cast at the end is defined: {0, 1e12}
    // becomes 0 to 2147483647.
    range = {std::max<double>(range.minimum, INT_MIN), std::min<double>(range.maximum, INT_MAX)};
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be a whole number " + RangeText(range));
        return fallback;
    }
    // The range is checked on the double before any conversion: a float out of int's range converts undefined.
    const std::optional<double> number = CheckedNumber(name, *value, range, "a whole number");
    return number ? std::optional<int>(static_cast<int>(*number)) : std::nullopt;
}

std::optional<bool> ResourceObject::Boolean(std::string_view name, std::optional<bool> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be true or false");
        return fallback;
    }
    // No conversion takes place: 0, 1 and the text "true" are all refused.
    if (value->is_boolean()) return value->get<bool>();
    Report(name, "must be true or false, not " + Held(*value));
    return std::nullopt;
}

std::optional<std::string> ResourceObject::String(std::string_view name, std::optional<std::string> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be a text");
        return fallback;
    }
    if (value->is_string()) return value->get<std::string>();
    Report(name, "must be a text, not " + Held(*value));
    return std::nullopt;
}

namespace {
// Reads an array of `minimum` to `maximum` numbers, each within `range`, into `out`.
bool ReadComponents(const ResourceObject& object, std::string_view name, const Json& value, size_t minimum,
                    size_t maximum, ResourceObject::Range range, std::array<double, 4>& out, size_t& count) {
    const std::string shape = minimum == maximum ? std::to_string(minimum) : std::to_string(minimum) + " or " +
                                                                                 std::to_string(maximum);
    const std::string allowed = "must be an array of " + shape + " numbers " + RangeText(range);
    // The length is checked before any element is written. `out` has four slots, so `maximum` must
    // not exceed 4.
    if (!value.is_array() || value.size() < minimum || value.size() > maximum) {
        object.Report(name, allowed + ", not " + (value.is_array() ? std::to_string(value.size()) + " of them"
                                                                    : Held(value)));
        return false;
    }
    count = value.size();
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].is_number() || !InRange(value[i].get<double>(), range)) {
            // With a range of -100 to 100, [1, 2000, 3] stops here with "not 2000 at [1]". `out`
            // then already holds the 1, so callers must ignore it after a false.
            object.Report(name, allowed + ", not " + Held(value[i]) + " at [" + std::to_string(i) + "]");
            return false;
        }
        out[i] = value[i].get<double>();
    }
    return true;
}
}  // namespace

std::optional<Platform::Vector2> ResourceObject::Pair(std::string_view name, Range range,
                                                      std::optional<Platform::Vector2> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be [x, y], each " + RangeText(range));
        return fallback;
    }
    std::array<double, 4> c{};
    size_t count = 0;
    if (!ReadComponents(*this, name, *value, 2, 2, range, c, count)) return std::nullopt;
    return Platform::Vector2(static_cast<float>(c[0]), static_cast<float>(c[1]));
}

std::optional<Platform::Vector3> ResourceObject::Vector(std::string_view name, Range range,
                                                        std::optional<Platform::Vector3> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be [x, y, z], each " + RangeText(range));
        return fallback;
    }
    std::array<double, 4> c{};
    size_t count = 0;
    if (!ReadComponents(*this, name, *value, 3, 3, range, c, count)) return std::nullopt;
    return Platform::Vector3(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]));
}

std::optional<Platform::Color> ResourceObject::Color(std::string_view name,
                                                      std::optional<Platform::Color> fallback) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (!fallback) Report(name, "is missing: it must be [r, g, b] or [r, g, b, a], each from 0 to 1");
        return fallback;
    }
    // Alpha starts at 1 and only the authored components are overwritten: [1, 0, 0] ends as 1, 0,
    // 0, 1.
    std::array<double, 4> c{0, 0, 0, 1};
    size_t count = 0;
    if (!ReadComponents(*this, name, *value, 3, 4, {0, 1}, c, count)) return std::nullopt;
    return Platform::Color(static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
                           static_cast<float>(c[3]));
}

std::optional<ResourceObject> ResourceObject::Object(std::string_view name, bool required) const {
    // Static because views of a missing member point at it and may outlive this call.
    static const Json EMPTY = Json::object();
    const Json* value = Member(name);
    if (value == nullptr) {
        if (required) {
            Report(name, "is missing: it must be an object");
            return std::nullopt;
        }
        // The path is kept although nothing was authored, so a required member read from this view
        // is still reported under its full name.
        return ResourceObject(_document, &EMPTY, PathOf(name));
    }
    if (!value->is_object()) {
        Report(name, "must be an object, not " + Held(*value));
        return std::nullopt;
    }
    return ResourceObject(_document, value, PathOf(name));
}

std::optional<std::vector<ResourceObject>> ResourceObject::Objects(std::string_view name, bool required) const {
    const Json* value = Member(name);
    if (value == nullptr) {
        if (required) Report(name, "is missing: it must be an array of objects");
        // in_place makes a present but empty list; none would tell the caller that the read
        // failed.
        return required ? std::nullopt : std::optional<std::vector<ResourceObject>>(std::in_place);
    }
    if (!value->is_array()) {
        Report(name, "must be an array of objects, not " + Held(*value));
        return std::nullopt;
    }
    std::vector<ResourceObject> objects;
    objects.reserve(value->size());
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = PathOf(name) + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            // Written directly because the path is already complete. Report would put the parent's
            // path in front again, turning "floor.tiles[2]" into "floor.floor.tiles[2]". A null
            // element is refused as well, not skipped.
            Write("\"" + path + "\" must be an object, not " + Held((*value)[i]));
            return std::nullopt;
        }
        // The view is built here, not by emplace_back, because the vector has no access to the
        // private constructor.
        objects.push_back(ResourceObject(_document, &(*value)[i], path));
    }
    return objects;
}

}  // namespace Orvane::Content
