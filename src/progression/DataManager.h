#pragma once

#include <string>
#include <string_view>

#include "core/NQBehaviour.h"

namespace Orvane {

// The player's long-lived progress: level, feature-unlock offset, dice states, name and character slot. It keeps
// nothing in memory; every read and write goes straight to ADataManager.
class DataManager : public NQBehaviour {
public:
    static constexpr std::string_view PSEUDO = "PSEUDO";
    static constexpr std::string_view LEVEL = "LEVEL";
    // Also the prefix of the per-character unlock keys ("NUMCHARACTER" + slot).
    static constexpr std::string_view NUMCHARACTER = "NUMCHARACTER";
    static constexpr std::string_view UNLOCKLEVEL = "UNLOCKLEVEL";
    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr int DEFAULT_UNLOCKLEVEL = 0;

    int ExecutionOrder() const override { return -1; }

    // The 1-based level the player is about to play.
    int GetLevel() const;
    // Advances the level by one and returns it.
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
};

}  // namespace Orvane
