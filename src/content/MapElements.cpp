/*
 * Places the elements of a level layout on the arena, holding each against the floor's size and
 * the allowed ranges before handing it to ArenaElements. Add walks the array and picks a reader by
 * "kind": zone names go through ZoneKindOf to AddZone, the others to AddBelt or AddMoles. Each of
 * these fills a plain struct with the help of Reader, whose checks log what is wrong and give
 * false. That false travels back through Add, which stops at the first malformed element; the
 * elements placed before it stay on the level.
 */
#include "content/MapElements.h"

#include <cmath>
#include <optional>
#include <sstream>

#include "content/ArenaElements.h"
#include "platform/base/Log.h"

namespace Orvane::Content {

using nlohmann::json;
using Platform::Vector3;

namespace {
constexpr float MAX_BELT_SPEED = 1;
constexpr float MIN_MOLE_INTERVAL = 1, MAX_MOLE_INTERVAL = 60;
constexpr float MIN_MOLE_LIFE = 0.5f, MAX_MOLE_LIFE = 30;

// A number as a designer writes it: 5, 0.5, 1e+03.
std::string Written(float value) {
    // A stream prints up to six significant digits without trailing zeros, so 0.5 reads "0.5"
    // where std::to_string would give "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}

// What an element's reader needs to say what is wrong, and where.
struct Reader {
    // A reference, so a Reader must not outlive the name; Add makes a new one for each element.
    const std::string& mapName;
    float width, length;
    int index;

    // The result is always false, so a check can log and give up in one return statement.
    bool Fail(const std::string& what) const {
        Platform::Log::Error("content", "resources/Maps/" + mapName + ".json: \"elements[" + std::to_string(index) +
                                            "]\" " + what);
        return false;
    }

    bool OnFloor(const json& value, const char* key, Vector3& out) const {
        if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() ||
            !value[2].is_number())
            return Fail(std::string("\"") + key + "\" needs three numbers");
        out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        // The floor is centred on the origin: on a 6 x 10 floor x runs from -3 to 3 and z from -5
        // to 5, edges included. The height y only has to be finite.
        if (!std::isfinite(out.x) || !std::isfinite(out.y) || !std::isfinite(out.z) || std::fabs(out.x) > width / 2 ||
            std::fabs(out.z) > length / 2)
            return Fail(std::string("\"") + key + "\" lies outside the " + Written(width) + " x " + Written(length) +
                        " floor");
        return true;
    }

    // `fallback` when the key is absent; otherwise a number within [low, high].
    bool Number(const json& element, const char* key, float low, float high, float fallback, float& out) const {
        const json value = element.value(key, json());
        // A key written as null counts as absent too.
        if (value.is_null()) {
            out = fallback;
            return true;
        }
        // The range test is negated as a whole so that NaN, which fails both comparisons, is
        // refused as well.
        if (!value.is_number() || !(value.get<float>() >= low && value.get<float>() <= high))
            return Fail(std::string("\"") + key + "\" must be a number from " + Written(low) + " to " + Written(high));
        out = value.get<float>();
        return true;
    }
};

std::optional<ArenaElements::ZoneKind> ZoneKindOf(const std::string& kind) {
    if (kind == "tornadoZone") return ArenaElements::ZoneKind::Tornado;
    if (kind == "rewardZone") return ArenaElements::ZoneKind::Reward;
    if (kind == "multiplierZone") return ArenaElements::ZoneKind::Multiplier;
    if (kind == "evolveZone") return ArenaElements::ZoneKind::Evolve;
    return std::nullopt;
}

bool AddZone(Platform::GameObject& level, const Reader& reader, const json& element, ArenaElements::ZoneKind kind) {
    ArenaElements::Zone zone;
    zone.kind = kind;
    if (!reader.OnFloor(element.value("position", json()), "position", zone.position) ||
        !reader.Number(element, "rotationY", -360, 360, 0, zone.rotationY))
        return false;
    ArenaElements::AddZone(level, zone);
    return true;
}

bool AddBelt(Platform::GameObject& level, const Reader& reader, const json& element) {
    ArenaElements::Belt belt;
    const json size = element.value("size", json());
    // The struct's own speed is both fallback and target; the fallback goes by value, so a missing
    // key leaves the default as it was.
    if (!reader.OnFloor(element.value("position", json()), "position", belt.position) ||
        !reader.Number(element, "rotationY", -360, 360, 0, belt.rotationY) ||
        !reader.Number(element, "speed", 0, MAX_BELT_SPEED, belt.speed, belt.speed))
        return false;
    // Number accepts its lower bound, so a speed of exactly 0 passes there and has to be turned
    // away here.
    if (belt.speed <= 0) return reader.Fail("\"speed\" must be above 0");
    if (!size.is_array() || size.size() != 2 || !size[0].is_number() || !size[1].is_number())
        return reader.Fail("\"size\" needs two numbers: across and along the belt");
    belt.size = {size[0].get<float>(), size[1].get<float>()};
    // Each side is held against the longer side of the floor, whatever the rotation: on a 6 x 10
    // floor both may reach 10.
    const float longest = std::fmax(reader.width, reader.length);
    if (!(belt.size.x > 0 && belt.size.y > 0 && belt.size.x <= longest && belt.size.y <= longest))
        return reader.Fail("\"size\" must be positive and no longer than the floor");
    ArenaElements::AddBelt(level, belt);
    return true;
}

bool AddMoles(Platform::GameObject& level, const Reader& reader, const json& element) {
    ArenaElements::Moles moles;
    const json holes = element.value("holes", json());
    if (!holes.is_array() || holes.empty()) return reader.Fail("\"holes\" needs at least one position");
    // One hole off the floor refuses the whole element, since the level is touched only after the
    // loop.
    for (const json& hole : holes) {
        Vector3 at;
        if (!reader.OnFloor(hole, "holes", at)) return false;
        moles.holes.push_back(at);
    }
    if (!reader.Number(element, "interval", MIN_MOLE_INTERVAL, MAX_MOLE_INTERVAL, moles.interval, moles.interval) ||
        !reader.Number(element, "timeToLive", MIN_MOLE_LIFE, MAX_MOLE_LIFE, moles.timeToLive, moles.timeToLive))
        return false;
    ArenaElements::AddMoles(level, reader.mapName, moles);
    return true;
}
}  // namespace

bool MapElements::Add(Platform::GameObject& level, const std::string& mapName, const json& elements, float width,
                      float length) {
    // Null stands for a layout without elements: nothing is placed, and that is a success.
    if (elements.is_null()) return true;
    if (!elements.is_array()) {
        Platform::Log::Error("content", "resources/Maps/" + mapName + ".json: \"elements\" must be an array");
        return false;
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        const Reader reader{mapName, width, length, static_cast<int>(i)};
        const json& element = elements[i];
        // An element that is not an object must not reach value(), which throws on other types; it
        // gets a null kind and fails the next check.
        const json kind = element.is_object() ? element.value("kind", json()) : json();
        if (!kind.is_string()) {
            reader.Fail("needs a \"kind\"");
            return false;
        }
        const std::string name = kind.get<std::string>();
        bool added = false;
        if (const auto zone = ZoneKindOf(name))
            added = AddZone(level, reader, element, *zone);
        else if (name == "conveyor")
            added = AddBelt(level, reader, element);
        else if (name == "moles")
            added = AddMoles(level, reader, element);
        else
            reader.Fail("unknown kind \"" + name + "\"");
        if (!added) return false;
    }
    return true;
}

}  // namespace Orvane::Content
