/*
 * Turns the roster's JSON text into checked monster specs, all or nothing: one bad entry and the
 * caller gets no roster. Load fetches the text and passes it to Parse, which reads each entry
 * through ReadSpec and ReadLook. Those two check single fields, while Parse checks what spans
 * entries: unique names, unique keys and evolutions that lead to a listed monster.
 */
#include "content/MonsterRoster.h"

#include <algorithm>
#include <array>
#include <set>

#include "content/ResourceObject.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

namespace {

// Used in messages only; the text itself is loaded through MonsterRoster::PATH.
constexpr const char* FILE_NAME = "resources/Monsters/Roster.json";
// These names must match the strings compared in MonsterModel's Body, where a name it does not
// test for is built as a capsule.
constexpr std::array BODIES{"capsule", "sphere", "box"};
constexpr std::array ICONS{"circle", "triangle", "square", "diamond", "cross", "star",
                           "moon",   "eye",      "claw",   "hexagon", "leaf"};

// Returning nullopt_t lets a caller log and leave in one statement, because it converts to any
// empty optional.
std::nullopt_t Fail(const std::string& what) {
    Platform::Log::Error("content", std::string(FILE_NAME) + ": " + what + "; the game cannot start");
    return std::nullopt;
}

template <size_t N>
bool OneOf(const std::string& value, const std::array<const char*, N>& allowed) {
    // Comparing a std::string with a char pointer compares the text, exactly and with case, so
    // "Box" is refused.
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return value == name; });
}

// "must be a, b or c, not "value"": what a field allows, from the same list the check uses.
template <size_t N>
std::string NotOneOf(const std::string& value, const std::array<const char*, N>& allowed) {
    std::string text = "must be ";
    // The first name gets no separator, the last gets " or " and those between get a comma. With
    // BODIES and the value "cube" the result is: must be capsule, sphere or box, not "cube".
    for (size_t i = 0; i < N; ++i) text += std::string(i == 0 ? "" : i + 1 == N ? " or " : ", ") + allowed[i];
    return text + ", not \"" + value + "\"";
}

// Catalog keys and ids are small numbers; saves refer to monsters by key.
constexpr ResourceObject::Range KEY{0, 100000};
// Radius and speed reach the navigation crowd, whose neighbour grid is sized for agents of about a unit: a huge
// radius makes every agent query the whole world each frame.
constexpr ResourceObject::Range RADIUS{0.05, 2};
constexpr ResourceObject::Range SPEED{0.1, 50};
// The lower bound is above zero, so a monster cannot enter the game with no hit points.
constexpr ResourceObject::Range STAT{0.01, 1000000};

// Starts from the MonsterLook defaults and offers each one to its reader as the fallback. All
// fields are read before the first return, so one bad field does not keep the others from being
// examined.
std::optional<MonsterLook> ReadLook(const ResourceObject& value) {
    MonsterLook look;
    const std::optional<std::string> body = value.String("body", look.body);
    const std::optional<float> size = value.Number("size", {0.1, 10}, look.size);
    const std::optional<int> legs = value.Integer("legs", {0, 4}, look.legs);
    const std::optional<int> eyes = value.Integer("eyes", {1, 2}, look.eyes);
    const std::optional<float> hover = value.Number("hover", {0, 2}, look.hover);
    bool* const flags[] = {&look.arms, &look.ears, &look.horns, &look.wings, &look.tail, &look.crown};
    const char* const flagNames[] = {"arms", "ears", "horns", "wings", "tail", "crown"};
    bool flagsRead = true;
    // The two arrays run in parallel, so a new flag has to be added at the same position in both.
    // Flags go straight into the look, which does no harm on failure because the look is then
    // dropped.
    for (size_t i = 0; i < std::size(flags); ++i) {
        const std::optional<bool> flag = value.Boolean(flagNames[i], *flags[i]);
        if (flag) *flags[i] = *flag;
        flagsRead = flagsRead && flag.has_value();
    }
    if (!body || !size || !legs || !eyes || !hover || !flagsRead) return std::nullopt;
    if (!OneOf(*body, BODIES)) {
        value.Report("body", NotOneOf(*body, BODIES));
        return std::nullopt;
    }
    // The range above lets 1 and 3 through, and the remainder by 2 catches them. The model only
    // knows how to place 0, 2 or 4 legs.
    if (*legs % 2 != 0) {
        value.Report("legs", "must be 0, 2 or 4, not " + std::to_string(*legs));
        return std::nullopt;
    }
    look.body = *body;
    look.size = *size;
    look.legs = *legs;
    look.eyes = *eyes;
    look.hover = *hover;
    return look;
}

std::optional<MonsterSpec> ReadSpec(const ResourceObject& entry) {
    MonsterSpec spec;
    // The name is read first and alone, and no other field is looked at without it. An empty one
    // is refused as well, since the messages in Parse and the material names are built from it.
    const std::optional<std::string> name = entry.String("name");
    if (!name) return std::nullopt;
    if (name->empty()) {
        entry.Report("name", "must not be empty");
        return std::nullopt;
    }
    spec.name = *name;
    const std::optional<int> key = entry.Integer("key", KEY);
    // The range begins one below the lowest key so that NO_EVOLUTION fits. Whether the target
    // exists can't be known here and is left to Parse.
    const std::optional<int> evolveKey = entry.Integer("evolveKey", {MonsterRoster::NO_EVOLUTION, KEY.maximum});
    const std::optional<int> monsterId = entry.Integer("monsterId", KEY);
    const std::optional<int> difficulty = entry.Integer("difficulty", {0, 5});
    const std::optional<float> hp = entry.Number("hp", STAT);
    const std::optional<float> range = entry.Number("range", {0.1, 100});
    const std::optional<float> attackSpeed = entry.Number("attackSpeed", {0.01, 100});
    const std::optional<int> damages = entry.Integer("damages", {0, 1000000});
    const std::optional<float> speed = entry.Number("speed", SPEED);
    const std::optional<float> radius = entry.Number("radius", RADIUS);
    const std::optional<Platform::Color> color = entry.Color("color");
    const std::optional<std::string> icon = entry.String("icon", spec.icon);
    const std::optional<ResourceObject> lookObject = entry.Object("look");
    // A missing look object becomes a missing look, so the one check below covers both cases.
    const std::optional<MonsterLook> look = lookObject ? ReadLook(*lookObject) : std::nullopt;
    // Tested once after all the reads. Every optional dereferenced further down has passed this
    // check, so a newly added field must be listed here too.
    if (!key || !evolveKey || !monsterId || !difficulty || !hp || !range || !attackSpeed || !damages || !speed ||
        !radius || !color || !icon || !look)
        return std::nullopt;
    if (!OneOf(*icon, ICONS)) {
        entry.Report("icon", NotOneOf(*icon, ICONS));
        return std::nullopt;
    }
    spec.key = *key;
    spec.evolveKey = *evolveKey;
    spec.monsterId = *monsterId;
    spec.difficulty = *difficulty;
    spec.hp = *hp;
    spec.range = *range;
    spec.attackSpeed = *attackSpeed;
    spec.damages = *damages;
    spec.speed = *speed;
    spec.radius = *radius;
    spec.color = *color;
    spec.icon = *icon;
    spec.look = *look;
    // The customization screen's price and stock of the monster; -1 stock is unlimited.
    const std::optional<int> cost = entry.Integer("cost", {0, 1000}, spec.cost);
    // The lower bound of -1 is there to admit the unlimited stock.
    const std::optional<int> stock = entry.Integer("stock", {-1, 1000000}, spec.stock);
    if (!cost || !stock) return std::nullopt;
    spec.cost = *cost;
    spec.stock = *stock;
    return spec;
}

}  // namespace

// Entries keep their order from the file. The first failure ends the whole parse, even when
// earlier entries were good.
std::optional<std::vector<MonsterSpec>> MonsterRoster::Parse(const std::string& rosterJson) {
    const std::optional<ResourceObject> roster = ResourceObject::Parse(FILE_NAME, rosterJson, "the game cannot start");
    const std::optional<std::vector<ResourceObject>> entries =
        roster ? roster->Objects("monsters", true) : std::nullopt;
    if (!entries) return std::nullopt;
    std::vector<MonsterSpec> specs;
    std::set<std::string> names;
    std::set<int> keys;
    for (const ResourceObject& entry : *entries) {
        std::optional<MonsterSpec> spec = ReadSpec(entry);
        if (!spec) return std::nullopt;
        // insert reports false in second when the value is already in the set, so one call both
        // tests and records it.
        if (!names.insert(spec->name).second) return Fail("the name \"" + spec->name + "\" is used twice");
        if (!keys.insert(spec->key).second) return Fail("the key " + std::to_string(spec->key) + " is used twice");
        // Moving is fine here because the sets hold their own copies of the name and key.
        specs.push_back(std::move(*spec));
    }
    // Checked once every key is known, so an evolution may be listed before or after its source.
    for (const MonsterSpec& spec : specs) {
        if (spec.evolveKey == NO_EVOLUTION) continue;
        // A monster that names its own key is refused along with unknown keys, and gets the same
        // message.
        if (spec.evolveKey == spec.key || keys.count(spec.evolveKey) == 0)
            return Fail("monster \"" + spec.name + "\" evolves into the unknown key " +
                        std::to_string(spec.evolveKey));
    }
    return specs;
}

std::optional<std::vector<MonsterSpec>> MonsterRoster::Load() {
    // A null result means the resource was not found, which is logged here because Parse never
    // gets to run.
    const auto* roster = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (roster == nullptr) {
        Platform::Log::Error("content", std::string(FILE_NAME) + " is missing; the game cannot start");
        return std::nullopt;
    }
    return Parse(roster->text());
}

}  // namespace Orvane::Content
