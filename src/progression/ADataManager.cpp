/*
 * Turns logical keys into stored keys and forwards typed reads and writes to the shared
 * Preferences. The typed accessors build the stored name through GetKey, so callers pass the bare
 * key and must not add the prefix or version themselves. Booleans go through the integer
 * accessors, and the object templates in the header go through the string ones.
 */
#include "progression/ADataManager.h"

#include "platform/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace Orvane {

using Platform::Preferences;

std::string ADataManager::GetKey(std::string_view key) {
    std::string stored;
    stored.reserve(_prefix.size() + key.size() + 2);
    // The version is part of the name, so raising _version makes entries written under the old
    // number read as absent: "LEVEL1" is not found when "LEVEL2" is asked for.
    stored.append(_prefix).append(key).append(std::to_string(_version));
    return stored;
}

bool ADataManager::HasKey(std::string_view key) { return Preferences::Shared().HasKey(GetKey(key)); }
void ADataManager::DeleteKey(std::string_view key) { Preferences::Shared().DeleteKey(GetKey(key)); }

void ADataManager::DeleteAll(bool forceDeletion) {
    // Bypasses GetKey: the call is made on the whole shared store, not just on keys with this
    // prefix and version.
    if (forceDeletion) Preferences::Shared().DeleteAll();
}

void ADataManager::ForceSave() { Preferences::Shared().Save(); }

int ADataManager::GetInt(std::string_view key, int defaultValue) {
    return Preferences::Shared().GetInt(GetKey(key), defaultValue);
}
void ADataManager::SetInt(std::string_view key, int value) { Preferences::Shared().SetInt(GetKey(key), value); }

float ADataManager::GetFloat(std::string_view key, float defaultValue) {
    return Preferences::Shared().GetFloat(GetKey(key), defaultValue);
}
void ADataManager::SetFloat(std::string_view key, float value) { Preferences::Shared().SetFloat(GetKey(key), value); }

std::string ADataManager::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::Shared().GetString(GetKey(key), defaultValue);
}
void ADataManager::SetString(std::string_view key, std::string_view value) {
    Preferences::Shared().SetString(GetKey(key), value);
}

// The default travels as 1 or 0 so that an absent key compares correctly. A stored 2 reads as
// false, even when the default is true.
bool ADataManager::GetBool(std::string_view key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }
void ADataManager::SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

// Logs only and changes no entry; GetObject picks the value to return. With `storedText` true the
// stored JSON failed and the default text is tried next, with false that default failed too and
// T{} follows.
void ADataManager::ReportUnreadable(std::string_view key, bool storedText, const std::string& error) {
    const std::string stored = GetKey(key);
    Platform::Log::Error("prefs", storedText ? "cannot read the stored object '" + stored + "' (" + error +
                                                   "); its text is kept as it is and the default is used"
                                             : "cannot read the default of the object '" + stored + "' (" + error +
                                                   "); an empty value is used");
}

}  // namespace Orvane
