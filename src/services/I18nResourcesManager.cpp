/*
 * Loads the texts of the languages into memory and answers lookups by language and key. Load reads
 * a language's own texts, fills the gaps from the shared base and stores the result under the
 * asset's name; GetStrings and GetString then only read that map. A broken file or entry is logged
 * and skipped, so the rest still loads.
 */
#include "services/I18nResourcesManager.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextAsset.h"
#include "services/I18nManager.h"

namespace Orvane::GameShell {

void I18nResourcesManager::Awake() {
    NQBehaviour::Awake();
    Load();
}

void I18nResourcesManager::Load() {
    i18ns.clear();
    loadOrder.clear();
    for (const Platform::TextAsset* asset : Platform::Resources::LoadAll<Platform::TextAsset>(FOLDER)) {
        Strings strings;
        if (!Parse(*asset, strings)) continue;
        Strings base;
        // The base is optional: without a readable one the language keeps just its own texts. The
        // merge adds only absent keys, so own {a: 1} with base {a: 2, b: 3} gives {a: 1, b: 3}.
        if (const auto* baseAsset = Platform::Resources::Load<Platform::TextAsset>(BASE_FOLDER + asset->name());
            baseAsset != nullptr && Parse(*baseAsset, base)) {
            // The game's own texts win over the shared base.
            strings.merge(base);
        }
        // This test must come before the store below, which creates the entry. A name met twice
        // keeps its first place in the order, while its texts are replaced.
        if (!i18ns.contains(asset->name())) loadOrder.push_back(asset->name());
        i18ns[asset->name()] = std::move(strings);
    }
    if (GetStrings(I18nManager::DEFAULT_LANGUAGE) == nullptr)
        Platform::Log::Error("i18n", std::string("resources/") + FOLDER + "/" + I18nManager::DEFAULT_LANGUAGE +
                                         ".json is missing or unreadable: every text shows its key instead");
}

bool I18nResourcesManager::Parse(const Platform::TextAsset& asset, Strings& strings) {
    // The false turns exceptions off, so bad syntax yields a discarded value that is tested next.
    const nlohmann::json parsed = nlohmann::json::parse(asset.text(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Platform::Log::Error("i18n", "the texts of " + asset.name() + " are not a JSON object of key to text");
        return false;
    }
    for (const auto& [key, text] : parsed.items()) {
        if (!text.is_string()) {
            Platform::Log::Error("i18n", "the text of \"" + key + "\" in " + asset.name() + " is not a string");
            continue;
        }
        strings[key] = text.get<std::string>();
    }
    return true;
}

const I18nResourcesManager::Strings* I18nResourcesManager::GetStrings(const std::string& lang) const {
    const auto found = i18ns.find(lang);
    // The pointer leads into the map and holds only until the texts are loaded again.
    return found != i18ns.end() ? &found->second : nullptr;
}

std::string I18nResourcesManager::GetString(const std::string& key, const std::string& lang) const {
    const Strings* strings = GetStrings(lang);
    if (strings == nullptr) return {};
    const auto found = strings->find(key);
    if (found != strings->end()) return found->second;
    // A language with no texts at all stays quiet, otherwise each lookup in it would log an error.
    if (!strings->empty())
        Platform::Log::Error("i18n",
                             "[NQManager.i18nManager] Couldn't find the " + lang + " translation for \"" + key + "\"");
    return {};
}

}  // namespace Orvane::GameShell

namespace Orvane::GameShell {

Platform::Sprite* I18nResourcesManager::GetSprite(const std::string& lang) {
    return Platform::Resources::Load<Platform::Sprite>(FLAG_FOLDER + lang);
}

}  // namespace Orvane::GameShell
