#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/NQBehaviour.h"

namespace Orvane::Platform {
class Sprite;
class TextAsset;
}

namespace Orvane::GameShell {

// The translated texts of every language: each text resource under "I18n" (named after its language code) is a JSON
// object of text key to text; a resource "I18nBase/" + code adds the keys its language lacks. Loaded on creation.
class I18nResourcesManager : public NQBehaviour {
public:
    using Strings = std::map<std::string, std::string>;

    static constexpr const char* FOLDER = "I18n";
    static constexpr const char* BASE_FOLDER = "I18nBase/";
    static constexpr const char* FLAG_FOLDER = "Sprites/I18n/";

    // Language code -> text key -> text.
    std::map<std::string, Strings> i18ns;
    // The language codes in the order they were loaded.
    std::vector<std::string> loadOrder;

    int ExecutionOrder() const override { return -15; }

    // None when the language is not loaded.
    const Strings* GetStrings(const std::string& lang) const;
    // The language's text for `key`; empty when there is none (logged when the language has texts but not this key).
    std::string GetString(const std::string& key, const std::string& lang) const;
    // The flag of the language: the sprite resource "Sprites/I18n/" + lang; none when there is none.
    static Platform::Sprite* GetSprite(const std::string& lang);

protected:
    void Awake() override;

private:
    void Load();
    // False (logged) when the asset is not a JSON object of texts; entries that are not texts are skipped (logged).
    static bool Parse(const Platform::TextAsset& asset, Strings& strings);
};

}  // namespace Orvane::GameShell
