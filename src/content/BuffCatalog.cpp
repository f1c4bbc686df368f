#include "content/BuffCatalog.h"

#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "content/BuffIcon.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"

namespace Orvane::Content {

namespace {

using Json = nlohmann::json;

constexpr std::array<std::pair<std::string_view, Buff>, 6> BUFF_NAMES{{
    {"Sword", Buff::Sword},
    {"Heal", Buff::Heal},
    {"Shield", Buff::Shield},
    {"Sprint", Buff::Sprint},
    {"Grow", Buff::Grow},
    {"Rarity", Buff::Rarity},
}};

std::nullopt_t Reject(const std::string& what) {
    Platform::Log::Error("content", "buff catalog: " + what);
    return std::nullopt;
}

std::optional<int> IntField(const Json& item, const char* name) {
    const auto found = item.find(name);
    if (found == item.end() || !found->is_number_integer()) return std::nullopt;
    return found->get<int>();
}

std::optional<std::string> StringField(const Json& item, const char* name) {
    const auto found = item.find(name);
    if (found == item.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

// [r, g, b] or [r, g, b, a], each from 0 to 1.
std::optional<Platform::Color> ColorField(const Json& item) {
    const auto found = item.find("color");
    if (found == item.end() || !found->is_array() || found->size() < 3 || found->size() > 4) return std::nullopt;
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i < found->size(); ++i) {
        const Json& channel = (*found)[i];
        if (!channel.is_number() || channel.get<float>() < 0 || channel.get<float>() > 1) return std::nullopt;
        channels[i] = channel.get<float>();
    }
    return Platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<BuffEntry> ParseEntry(const Json& item, size_t index) {
    const std::string where = "entry " + std::to_string(index);
    if (!item.is_object()) return Reject(where + " is not an object");
    const std::optional<int> key = IntField(item, "key");
    const std::optional<std::string> buffName = StringField(item, "buff");
    const std::optional<std::string> name = StringField(item, "name");
    const std::optional<std::string> description = StringField(item, "description");
    const std::optional<int> cost = IntField(item, "cost");
    const std::optional<int> stock = IntField(item, "stock");
    const std::optional<Platform::Color> color = ColorField(item);
    if (!key) return Reject(where + " needs an integer 'key'");
    if (!buffName) return Reject(where + " needs a 'buff' name");
    const std::optional<Buff> buff = BuffCatalog::BuffFromName(*buffName);
    if (!buff) return Reject(where + " names an unknown buff '" + *buffName + "'");
    if (!name || name->empty()) return Reject(where + " needs a 'name'");
    if (!description) return Reject(where + " needs a 'description'");
    if (!cost || *cost < 0) return Reject(where + " needs a 'cost' of 0 or more");
    if (!stock || *stock < -1) return Reject(where + " needs a 'stock' of -1 (unlimited) or more");
    if (!color) return Reject(where + " needs a 'color' of 3 or 4 numbers from 0 to 1");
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
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return Reject("the text is not valid JSON");
    const auto buffs = json.is_object() ? json.find("buffs") : json.end();
    if (!json.is_object() || buffs == json.end() || !buffs->is_array() || buffs->empty()) {
        return Reject("expected an object with a non-empty array 'buffs'");
    }
    std::vector<BuffEntry> entries;
    std::set<int> keys;
    std::set<std::string> names;
    for (size_t index = 0; index < buffs->size(); ++index) {
        std::optional<BuffEntry> entry = ParseEntry((*buffs)[index], index);
        if (!entry) return std::nullopt;
        // Lookups take the first match, so a repeat would silently hide an entry.
        if (!keys.insert(entry->key).second) return Reject("key " + std::to_string(entry->key) + " is used twice");
        if (!names.insert(entry->name).second) return Reject("name '" + entry->name + "' is used twice");
        entries.push_back(*std::move(entry));
    }
    return entries;
}

std::optional<std::vector<BuffEntry>> BuffCatalog::Load() {
    const auto* asset = Platform::Resources::Load<Platform::TextAsset>(PATH);
    if (asset == nullptr) return Reject("resource '" + std::string(PATH) + "' not found");
    return Parse(asset->text());
}

std::vector<Platform::Sprite*> BuffCatalog::RegisterIcons(const std::vector<BuffEntry>& entries) {
    std::vector<Platform::Sprite*> icons;
    icons.reserve(entries.size());
    for (const BuffEntry& entry : entries) {
        const std::string path = std::string(SPRITE_FOLDER) + entry.name;
        auto* sprite = Platform::Resources::Load<Platform::Sprite>(path);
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
    if (!entries) return false;
    catalog.SetDatas(MakeRecords(*entries));
    return true;
}

}  // namespace Orvane::Content
