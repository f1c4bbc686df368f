/*
 * Preserves a stored row under a spare key before something else overwrites it, and words its
 * contents for messages. Both work on the raw row, so an entry of an unexpected kind can still be
 * handled.
 */
#include "progression/DamagedEntries.h"

#include <optional>

#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"

namespace Orvane {

using Platform::Preferences;

std::string DamagedEntries::CopyKey(std::string_view key, int copy) {
    std::string copyKey = std::string(key) + "_damaged";
    // The first copy has no number: "LEVEL" gives "LEVEL_damaged", then "LEVEL_damaged_2".
    if (copy > 1) copyKey += "_" + std::to_string(copy);
    return copyKey;
}

std::string DamagedEntries::Keep(std::string_view key) {
    Preferences& store = Preferences::Shared();
    const std::optional<Preferences::StoredRow> row = store.ReadRow(ADataManager::GetKey(key));
    if (!row) return {};
    int copy = 1;
    // Walks the taken copy keys in order and stops early at a row equal to the current one, so
    // calling Keep again for the same damage adds no copy. If copies 1 and 2 exist and both
    // differ, the loop ends with `copy` at 3.
    for (; store.HasKey(ADataManager::GetKey(CopyKey(key, copy))); ++copy) {
        if (store.ReadRow(ADataManager::GetKey(CopyKey(key, copy))) == row) return CopyKey(key, copy);
    }
    const std::string copyKey = CopyKey(key, copy);
    if (!store.CopyKey(ADataManager::GetKey(key), ADataManager::GetKey(copyKey))) return {};
    store.Save();
    return copyKey;
}

std::string DamagedEntries::Describe(std::string_view key) {
    const std::optional<Preferences::StoredRow> row = Preferences::Shared().ReadRow(ADataManager::GetKey(key));
    if (!row) return "nothing";
    if (row->type == "blob") return "a blob of " + std::to_string(row->bytes.size()) + " bytes";
    if (row->type == "null") return "a null";
    // Longer contents are cut to their first 40 bytes to keep the message short.
    const std::string shown = row->bytes.size() > 40 ? row->bytes.substr(0, 40) + "..." : row->bytes;
    return "a value of kind '" + row->kind + "' (" + shown + ")";
}

}  // namespace Orvane
