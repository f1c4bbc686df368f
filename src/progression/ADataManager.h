#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The game's one key-value store, over the platform's persisted preferences. Every logical key is stored as
// _prefix + key + _version ("LEVEL" as "LEVEL1"). Writes are visible to the next read at once.
class ADataManager {
public:
    ADataManager() = delete;

    static std::string GetKey(std::string_view key);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Erases the whole store, only when `forceDeletion` is true.
    static void DeleteAll(bool forceDeletion);
    // Flushes the store to disk at once.
    static void ForceSave();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // Stored as the integer 1 or 0; only 1 reads as true.
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);

    // Parses the stored JSON text, or `value` (default JSON text) when the key is absent, into a T through
    // nlohmann's from_json. Stored text that does not parse as a T is logged and left as it is, and the default
    // text is used instead; a default that does not parse either gives T{}. Json may be nlohmann::ordered_json for
    // types whose field order is part of their format.
    template <class T, class Json = nlohmann::json>
    static T GetObject(std::string_view key, std::string_view value);
    // Stores the compact JSON text of `value` (nlohmann's to_json).
    template <class T, class Json = nlohmann::json>
    static void SetObject(std::string_view key, const T& value);

private:
    static constexpr int _version = 1;
    static constexpr std::string_view _prefix = "";

    template <class T, class Json>
    static std::optional<T> Parse(std::string_view text, std::string& error);
    static void ReportUnreadable(std::string_view key, bool storedText, const std::string& error);
};

template <class T, class Json>
std::optional<T> ADataManager::Parse(std::string_view text, std::string& error) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "it is not valid JSON";
        return std::nullopt;
    }
    try {
        return json.template get<T>();
    } catch (const std::exception& exception) {  // from_json reports a mismatched document by throwing
        error = exception.what();
        return std::nullopt;
    }
}

template <class T, class Json>
T ADataManager::GetObject(std::string_view key, std::string_view value) {
    std::string error;
    if (HasKey(key)) {
        if (std::optional<T> stored = Parse<T, Json>(GetString(key), error)) return *std::move(stored);
        ReportUnreadable(key, true, error);
    }
    if (std::optional<T> fallback = Parse<T, Json>(value, error)) return *std::move(fallback);
    ReportUnreadable(key, false, error);
    return T{};
}

template <class T, class Json>
void ADataManager::SetObject(std::string_view key, const T& value) {
    const Json json = value;
    // Replace invalid UTF-8 rather than throw: a name typed by the player must not stop a save.
    SetString(key, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace Orvane
