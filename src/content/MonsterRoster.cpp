#include "content/MonsterRoster.h"

#include <algorithm>
#include <array>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

using nlohmann::json;

namespace {

constexpr std::array BODIES{"capsule", "sphere", "box"};
constexpr std::array ICONS{"circle", "triangle", "square", "diamond", "cross", "star"};

std::nullopt_t Fail(const std::string& what) {
    Platform::Log::Error("content", "monster roster: " + what);
    return std::nullopt;
}

template <size_t N>
bool OneOf(const std::string& value, const std::array<const char*, N>& allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return value == name; });
}

bool ReadColor(const json& value, Platform::Color& out) {
    if (!value.is_array() || value.size() != 4) return false;
    float channels[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number()) return false;
        channels[i] = value[i].get<float>();
        if (channels[i] < 0 || channels[i] > 1) return false;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Fills `out` from a number field; false when it is missing or not a number.
template <class T>
bool ReadNumber(const json& entry, const char* field, T& out) {
    const auto found = entry.find(field);
    if (found == entry.end() || !found->is_number()) return false;
    out = found->get<T>();
    return true;
}

// Leaves `out` alone when the field is missing; false when it is there with the wrong type.
bool ReadOptional(const json& object, const char* field, bool& out) {
    const auto found = object.find(field);
    if (found == object.end()) return true;
    if (!found->is_boolean()) return false;
    out = found->get<bool>();
    return true;
}

bool ReadOptional(const json& object, const char* field, std::string& out) {
    const auto found = object.find(field);
    if (found == object.end()) return true;
    if (!found->is_string()) return false;
    out = found->get<std::string>();
    return true;
}

template <class T>
bool ReadOptionalNumber(const json& object, const char* field, T& out) {
    return object.find(field) == object.end() || ReadNumber(object, field, out);
}

std::optional<MonsterLook> ReadLook(const json& value) {
    if (!value.is_object()) return std::nullopt;
    MonsterLook look;
    const bool read = ReadOptional(value, "body", look.body) && ReadOptionalNumber(value, "size", look.size) &&
                      ReadOptionalNumber(value, "legs", look.legs) && ReadOptional(value, "arms", look.arms) &&
                      ReadOptional(value, "ears", look.ears) && ReadOptional(value, "horns", look.horns) &&
                      ReadOptional(value, "wings", look.wings) && ReadOptional(value, "tail", look.tail) &&
                      ReadOptional(value, "crown", look.crown);
    if (!read || !OneOf(look.body, BODIES) || look.size <= 0 || (look.legs != 0 && look.legs != 2 && look.legs != 4))
        return std::nullopt;
    return look;
}

std::optional<MonsterSpec> ReadSpec(const json& entry, size_t index) {
    const std::string where = "monster #" + std::to_string(index);
    MonsterSpec spec;
    if (!entry.is_object() || !entry.contains("name") || !ReadOptional(entry, "name", spec.name))
        return Fail(where + " needs a \"name\"");
    const std::string named = "monster \"" + spec.name + "\"";
    if (spec.name.empty()) return Fail(where + " has an empty name");
    if (!ReadNumber(entry, "key", spec.key) || !ReadNumber(entry, "evolveKey", spec.evolveKey) ||
        !ReadNumber(entry, "monsterId", spec.monsterId) || !ReadNumber(entry, "difficulty", spec.difficulty) ||
        !ReadNumber(entry, "hp", spec.hp) || !ReadNumber(entry, "range", spec.range) ||
        !ReadNumber(entry, "attackSpeed", spec.attackSpeed) || !ReadNumber(entry, "damages", spec.damages) ||
        !ReadNumber(entry, "speed", spec.speed) || !ReadNumber(entry, "radius", spec.radius))
        return Fail(named + " needs numeric key, evolveKey, monsterId, difficulty, hp, range, attackSpeed, damages, "
                            "speed and radius");
    if (spec.difficulty < 0 || spec.difficulty > 5) return Fail(named + ": difficulty must be 0 to 5");
    if (spec.hp <= 0 || spec.range <= 0 || spec.attackSpeed <= 0 || spec.speed <= 0 || spec.radius <= 0)
        return Fail(named + ": hp, range, attackSpeed, speed and radius must be positive");
    if (spec.damages < 0) return Fail(named + ": damages must not be negative");
    if (!entry.contains("color") || !ReadColor(entry["color"], spec.color))
        return Fail(named + ": \"color\" must be four numbers from 0 to 1");
    if (!ReadOptional(entry, "icon", spec.icon) || !OneOf(spec.icon, ICONS))
        return Fail(named + ": unknown icon \"" + spec.icon + "\"");
    const auto lookField = entry.find("look");
    const std::optional<MonsterLook> look = ReadLook(lookField != entry.end() ? *lookField : json::object());
    if (!look) return Fail(named + ": \"look\" needs a known body, a positive size and 0, 2 or 4 legs");
    spec.look = *look;
    if (!ReadOptionalNumber(entry, "cost", spec.cost) || !ReadOptionalNumber(entry, "stock", spec.stock) ||
        spec.cost < 0 || spec.stock < -1)
        return Fail(named + ": \"cost\" must be 0 or more and \"stock\" -1 (unlimited) or more");
    return spec;
}

}  // namespace

std::optional<std::vector<MonsterSpec>> MonsterRoster::Parse(const std::string& rosterJson) {
    const json roster = json::parse(rosterJson, nullptr, false);
    if (roster.is_discarded() || !roster.is_object() || !roster.contains("monsters") || !roster["monsters"].is_array())
        return Fail("expected an object with a \"monsters\" array");
    std::vector<MonsterSpec> specs;
    std::set<std::string> names;
    std::set<int> keys;
    for (const json& entry : roster["monsters"]) {
        std::optional<MonsterSpec> spec = ReadSpec(entry, specs.size());
        if (!spec) return std::nullopt;
        if (!names.insert(spec->name).second) return Fail("the name \"" + spec->name + "\" is used twice");
        if (!keys.insert(spec->key).second) return Fail("the key " + std::to_string(spec->key) + " is used twice");
        specs.push_back(std::move(*spec));
    }
    // Checked once every key is known, so an evolution may be listed before or after its source.
    for (const MonsterSpec& spec : specs) {
        if (spec.evolveKey == NO_EVOLUTION) continue;
        if (spec.evolveKey == spec.key || keys.count(spec.evolveKey) == 0)
            return Fail("monster \"" + spec.name + "\" evolves into the unknown key " +
                        std::to_string(spec.evolveKey));
    }
    return specs;
}

std::optional<std::vector<MonsterSpec>> MonsterRoster::Load() {
    const auto* roster = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (roster == nullptr) return Fail(std::string("no roster at ") + PATH);
    return Parse(roster->text());
}

}  // namespace Orvane::Content
