/*
 * Turns the authored buff list into checked entries, and those into icons and catalog records.
 * Fill drives the whole path: Load fetches the text, Parse checks it, and MakeRecords pairs each
 * entry with the sprite from RegisterIcons. Parsing is all or nothing, so the first bad entry
 * discards the list and the target catalog is not touched. One name table serves the lookups in
 * both directions.
 */
#include "content/BuffCatalog.h"

#include <array>
#include <set>
#include <utility>

#include "content/BuffIcon.h"
#include "content/ResourceObject.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

namespace {

// The spelling must match exactly, so "sword" finds nothing. A buff without a row here can be
// neither authored nor named.
constexpr std::array<std::pair<std::string_view, Buff>, 6> BUFF_NAMES{{
    {"Sword", Buff::Sword},
    {"Heal", Buff::Heal},
    {"Shield", Buff::Shield},
    {"Sprint", Buff::Sprint},
    {"Grow", Buff::Grow},
    {"Rarity", Buff::Rarity},
}};

// Names the source in messages only; the asset itself is loaded through PATH.
constexpr const char* FILE_NAME = "resources/Buffs/Buffs.json";
constexpr const char* CONSEQUENCE = "the game cannot start";

// The returned nullopt converts to any optional, which lets a caller log and give up in a single
// return statement.
std::nullopt_t Reject(const std::string& what) {
    Platform::Log::Error("content", std::string(FILE_NAME) + ": " + what + "; " + CONSEQUENCE);
    return std::nullopt;
}

// All the fields are read before the first test, so an entry with several bad fields has each of
// them looked at in one run.
std::optional<BuffEntry> ParseEntry(const ResourceObject& item) {
    const std::optional<int> key = item.Integer("key", {0, 100000});
    const std::optional<std::string> buffName = item.String("buff");
    const std::optional<std::string> name = item.String("name");
    const std::optional<std::string> description = item.String("description");
    const std::optional<int> cost = item.Integer("cost", {0, 1000});
    // Stock may go down to -1, the default in BuffEntry, while key and cost start at 0.
    const std::optional<int> stock = item.Integer("stock", {-1, 100000});
    const std::optional<Platform::Color> color = item.Color("color");
    // These test presence and not value: a key, cost or stock of 0 passes.
    if (!key || !buffName || !name || !description || !cost || !stock || !color) return std::nullopt;
    const std::optional<Buff> buff = BuffCatalog::BuffFromName(*buffName);
    if (!buff) {
        item.Report("buff", "names an unknown buff '" + *buffName + "'");
        return std::nullopt;
    }
    // The name completes the icon's path, which would otherwise be the bare sprite folder.
    if (name->empty()) {
        item.Report("name", "must not be empty");
        return std::nullopt;
    }
    return BuffEntry{*key, *buff, *name, *description, *cost, *stock, *color};
}

}  // namespace

std::optional<Buff> BuffCatalog::BuffFromName(std::string_view name) {
    for (const auto& [buffName, buff] : BUFF_NAMES) {
        if (buffName == name) return buff;
    }
    return std::nullopt;
}

std::string_view BuffCatalog::NameOf(Buff buff) {
    for (const auto& [buffName, value] : BUFF_NAMES) {
        if (value == buff) return buffName;
    }
    return {};
}

std::optional<std::vector<BuffEntry>> BuffCatalog::Parse(const std::string& text) {
    const std::optional<ResourceObject> catalog = ResourceObject::Parse(FILE_NAME, text, CONSEQUENCE);
    // Text that does not parse skips the lookup, so both failures end at the check below.
    const std::optional<std::vector<ResourceObject>> buffs = catalog ? catalog->Objects("buffs", true) : std::nullopt;
    if (!buffs) return std::nullopt;
    if (buffs->empty()) return Reject("\"buffs\" must not be empty");
    std::vector<BuffEntry> entries;
    std::set<int> keys;
    std::set<std::string> names;
    for (const ResourceObject& item : *buffs) {
        std::optional<BuffEntry> entry = ParseEntry(item);
        if (!entry) return std::nullopt;
        // Lookups take the first match, so a repeat would silently hide an entry.
        if (!keys.insert(entry->key).second) return Reject("key " + std::to_string(entry->key) + " is used twice");
        // Icons depend on this as well: their path is built from the name, so a second entry of
        // the same name would be given the first one's picture.
        if (!names.insert(entry->name).second) return Reject("name '" + entry->name + "' is used twice");
        // Moved out only now, because both checks above still read the entry.
        entries.push_back(*std::move(entry));
    }
    return entries;
}

std::optional<std::vector<BuffEntry>> BuffCatalog::Load() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (asset == nullptr) {
        Platform::Log::Error("content", std::string(FILE_NAME) + " is missing; " + CONSEQUENCE);
        return std::nullopt;
    }
    return Parse(asset->text());
}

std::vector<Platform::Sprite*> BuffCatalog::RegisterIcons(const std::vector<BuffEntry>& entries) {
    std::vector<Platform::Sprite*> icons;
    icons.reserve(entries.size());
    for (const BuffEntry& entry : entries) {
        const std::string path = std::string(SPRITE_FOLDER) + entry.name;
        auto* sprite = Platform::Resources::Load<Platform::Sprite>(path);
        // Buff and colour matter only when the icon is first drawn; a later entry with a known
        // name gets the registered picture whatever its colour.
        if (sprite == nullptr) {
            sprite = static_cast<Platform::Sprite*>(
                Platform::Resources::AddAsset(path, BuffIcon::Draw(entry.name, entry.buff, entry.color)));
        }
        icons.push_back(sprite);
    }
    return icons;
}

std::vector<BuffData> BuffCatalog::MakeRecords(const std::vector<BuffEntry>& entries) {
    const std::vector<Platform::Sprite*> icons = RegisterIcons(entries);
    std::vector<BuffData> records;
    records.reserve(entries.size());
    // One index serves both lists because RegisterIcons returns exactly one sprite per entry, in
    // the same order. Name, description, cost and stock are not carried into the record.
    for (size_t i = 0; i < entries.size(); ++i) {
        BuffData& record = records.emplace_back();
        record.SetKey(entries[i].key);
        record.SetSprite(icons[i]);
        record.buff = entries[i].buff;
    }
    return records;
}

bool BuffCatalog::Fill(BuffDatas& catalog) {
    const std::optional<std::vector<BuffEntry>> entries = Load();
    // Returning before SetDatas is what keeps the old records when the content is unusable.
    if (!entries) return false;
    catalog.SetDatas(MakeRecords(*entries));
    return true;
}

}  // namespace Orvane::Content
