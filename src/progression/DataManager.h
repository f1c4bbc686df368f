#pragma once

#include <set>
#include <string>
#include <string_view>

#include "core/NQBehaviour.h"

namespace Orvane {

// The player's long-lived progress: level, feature-unlock offset, dice states, name and character slot. It keeps
// nothing in memory; every read and write goes straight to ADataManager, and every write is flushed to the main
// database file at once, so that damage to the write-ahead log cannot take committed progress with it.
//
// Stored numbers are checked as they are read: one out of its range is reported and clamped; one stored with another
// kind is kept aside (DamagedEntries) before the game writes over it and reads as the default. Each is told to the
// player once (PlayerNotice).
class DataManager : public NQBehaviour {
public:
    static constexpr std::string_view PSEUDO = "PSEUDO";
    static constexpr std::string_view LEVEL = "LEVEL";
    // Also the prefix of the per-character unlock keys ("NUMCHARACTER" + slot).
    static constexpr std::string_view NUMCHARACTER = "NUMCHARACTER";
    static constexpr std::string_view UNLOCKLEVEL = "UNLOCKLEVEL";
    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr int DEFAULT_UNLOCKLEVEL = 0;
    // Far beyond any level a player reaches, and far from int overflow.
    static constexpr int MAX_LEVEL = 100000;

    int ExecutionOrder() const override { return -1; }

    // The 1-based level the player is about to play.
    int GetLevel() const;
    // Advances the level by one (never beyond MAX_LEVEL) and returns it.
    int NextLevel();
    // Steps the level back by one, never below DEFAULT_LEVEL, and returns it.
    int PrevLevel();

    // How many levels the feature-unlock progress is ahead of the level.
    int GetLevelUnlock() const;
    void SetLevelUnlock(int value);
    void AddLvlUnlock(int value);

    // The state of a dice type ("D6"): -1 when never touched; the dice-choice menu gives the other values meaning.
    int GetDiceUnlock(std::string_view key) const;
    void SetDiceUnlock(std::string_view key, int value);

    std::string GetPseudo() const;
    void SetPseudo(std::string_view pseudo);
    // The selected character slot, -1 when none was chosen.
    int GetNumCharacter() const;
    void SetNumCharacter(int num);
    void UnlockNumCharacter(int num);
    // Unlocks slot 0 first, so it is always unlocked once anyone asks.
    bool IsUnlockNumCharacter(int num);

private:
    static std::string CharacterKey(int num);
    // The integer entry `key` within [minimum, maximum]; see the class comment for what else it may be.
    int ReadChecked(std::string_view key, int defaultValue, int minimum, int maximum) const;
    // Writes the integer entry and flushes it to the main database file.
    static void Commit(std::string_view key, int value);
    // Tells the player about a stored entry, once per key and stored value.
    void Report(const std::string& key, const std::string& message) const;

    // What was reported already, so a value read every frame is not reported every frame.
    mutable std::set<std::string> _reported;
};

}  // namespace Orvane
