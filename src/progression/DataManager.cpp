/*
 * Reads and writes the player's progress as individual store entries. Most numbers come in through
 * ReadChecked, which replaces or clamps what does not fit and reports it, and go out through
 * Commit, which saves at once. The name is a plain string and the per-character unlock flags are
 * plain integers, so neither passes through that check.
 */
#include "progression/DataManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/DamagedEntries.h"

namespace Orvane {

using Platform::Preferences;

namespace {
constexpr int DEFAULT_DICE_UNLOCK = -1;
constexpr int DEFAULT_NUMCHARACTER = -1;
constexpr std::string_view DEFAULT_PSEUDO = "Player";
// A dice entry runs from -(faces + 2) for the largest die (locked, on its way to unlock) up to its experience.
constexpr int MIN_DICE_UNLOCK = -14;

// Takes 64 bits so that a stored number or a sum too large for int is clamped before the narrowing
// cast rather than wrapped by it.
int Clamped(int64_t value, int minimum, int maximum) {
    return static_cast<int>(std::clamp<int64_t>(value, minimum, maximum));
}
}  // namespace

int DataManager::ReadChecked(std::string_view key, int defaultValue, int minimum, int maximum) const {
    const std::string stored = ADataManager::GetKey(key);
    const std::optional<Preferences::StoredRow> row = Preferences::Shared().ReadRow(stored);
    if (!row) return defaultValue;
    int64_t value = 0;
    const char* end = row->bytes.data() + row->bytes.size();
    // The row must be an integer by both its recorded kind and its storage type, and the parse
    // must consume all of its bytes, so text such as "12x" is refused.
    const bool isInt = row->kind == "int" && row->type == "integer" &&
                       std::from_chars(row->bytes.data(), end, value).ptr == end;
    if (!isInt) {
        const std::string description = DamagedEntries::Describe(key);
        // The copy has to be taken here, since a later Commit to the same key replaces the
        // unreadable row. Repeated reads are cheap in space because Keep reuses an identical copy.
        const std::string copy = DamagedEntries::Keep(key);
        // The report key includes the kind, type and bytes, so the same bad entry is announced
        // once but a different bad value under that key is announced again.
        Report(stored + row->kind + row->type + row->bytes,
               "The saved " + stored + " holds " + description + ", not a whole number: it reads as " +
                   std::to_string(defaultValue) +
                   (copy.empty() ? std::string(" and no copy of it could be kept")
                                 : ", and a copy of it is kept as '" + ADataManager::GetKey(copy) + "'") +
                   ".");
        return defaultValue;
    }
    if (value < minimum || value > maximum) {
        // Only the returned number is clamped; the stored row stays as it was until something
        // writes it. A saved level of 250000 is played as 100000.
        const int clamped = Clamped(value, minimum, maximum);
        Report(stored + row->bytes, "The saved " + stored + " (" + row->bytes + ") is outside " +
                                        std::to_string(minimum) + " to " + std::to_string(maximum) +
                                        ": it is played as " + std::to_string(clamped) + ".");
        return clamped;
    }
    return static_cast<int>(value);
}

void DataManager::Commit(std::string_view key, int value) {
    ADataManager::SetInt(key, value);
    ADataManager::ForceSave();
}

void DataManager::Report(const std::string& key, const std::string& message) const {
    // insert().second is true only for a key not seen before by this object, which is what limits
    // the notice to one.
    if (_reported.insert(key).second) Platform::PlayerNotice::Post("progress", message);
}

int DataManager::GetLevel() const { return ReadChecked(LEVEL, DEFAULT_LEVEL, DEFAULT_LEVEL, MAX_LEVEL); }

int DataManager::NextLevel() {
    // At the cap, 100000 + 1 is brought back to 100000, so the saved level never leaves the range
    // GetLevel accepts.
    const int level = std::min(GetLevel() + 1, MAX_LEVEL);
    Commit(LEVEL, level);
    return level;
}

int DataManager::PrevLevel() {
    const int level = std::max(DEFAULT_LEVEL, GetLevel() - 1);
    Commit(LEVEL, level);
    return level;
}

int DataManager::GetLevelUnlock() const { return ReadChecked(UNLOCKLEVEL, DEFAULT_UNLOCKLEVEL, 0, MAX_LEVEL); }
void DataManager::SetLevelUnlock(int value) { Commit(UNLOCKLEVEL, value); }
void DataManager::AddLvlUnlock(int value) {
    // The sum is made in 64 bits because a large `value` plus the current offset could overflow
    // int. A negative `value` lowers the offset, but not below 0.
    Commit(UNLOCKLEVEL, Clamped(int64_t{value} + GetLevelUnlock(), 0, MAX_LEVEL));
}

int DataManager::GetDiceUnlock(std::string_view key) const {
    return ReadChecked(key, DEFAULT_DICE_UNLOCK, MIN_DICE_UNLOCK, MAX_LEVEL);
}
void DataManager::SetDiceUnlock(std::string_view key, int value) { Commit(key, value); }

std::string DataManager::GetPseudo() const { return ADataManager::GetString(PSEUDO, DEFAULT_PSEUDO); }
void DataManager::SetPseudo(std::string_view pseudo) {
    ADataManager::SetString(PSEUDO, pseudo);
    ADataManager::ForceSave();
}

int DataManager::GetNumCharacter() const {
    // -1 is both the default and the lower bound, so "none chosen" is a valid stored value and is
    // not reported.
    return ReadChecked(NUMCHARACTER, DEFAULT_NUMCHARACTER, DEFAULT_NUMCHARACTER, MAX_LEVEL);
}
void DataManager::SetNumCharacter(int num) { Commit(NUMCHARACTER, num); }

void DataManager::UnlockNumCharacter(int num) { Commit(CharacterKey(num), 1); }

bool DataManager::IsUnlockNumCharacter(int num) {
    // Asking also writes and flushes the store, so this is not a pure query. It is also why slot 0
    // answers true on an empty store.
    UnlockNumCharacter(0);
    return ADataManager::GetInt(CharacterKey(num), 0) == 1;
}

// Slot 2 gives "NUMCHARACTER2", which the store's version suffix turns into "NUMCHARACTER21"; the
// selected slot itself sits under "NUMCHARACTER1".
std::string DataManager::CharacterKey(int num) { return std::string(NUMCHARACTER) + std::to_string(num); }

}  // namespace Orvane
