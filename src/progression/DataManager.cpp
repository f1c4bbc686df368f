#include "progression/DataManager.h"

#include <algorithm>

#include "progression/ADataManager.h"

namespace Orvane {

namespace {
constexpr int DEFAULT_DICE_UNLOCK = -1;
constexpr int DEFAULT_NUMCHARACTER = -1;
constexpr std::string_view DEFAULT_PSEUDO = "Player";
}  // namespace

int DataManager::GetLevel() const { return ADataManager::GetInt(LEVEL, DEFAULT_LEVEL); }

int DataManager::NextLevel() {
    const int level = GetLevel() + 1;
    ADataManager::SetInt(LEVEL, level);
    return level;
}

int DataManager::PrevLevel() {
    const int level = std::max(DEFAULT_LEVEL, GetLevel() - 1);
    ADataManager::SetInt(LEVEL, level);
    return level;
}

int DataManager::GetLevelUnlock() const { return ADataManager::GetInt(UNLOCKLEVEL, DEFAULT_UNLOCKLEVEL); }
void DataManager::SetLevelUnlock(int value) { ADataManager::SetInt(UNLOCKLEVEL, value); }
void DataManager::AddLvlUnlock(int value) { ADataManager::SetInt(UNLOCKLEVEL, value + GetLevelUnlock()); }

int DataManager::GetDiceUnlock(std::string_view key) const { return ADataManager::GetInt(key, DEFAULT_DICE_UNLOCK); }
void DataManager::SetDiceUnlock(std::string_view key, int value) { ADataManager::SetInt(key, value); }

std::string DataManager::GetPseudo() const { return ADataManager::GetString(PSEUDO, DEFAULT_PSEUDO); }
void DataManager::SetPseudo(std::string_view pseudo) { ADataManager::SetString(PSEUDO, pseudo); }

int DataManager::GetNumCharacter() const { return ADataManager::GetInt(NUMCHARACTER, DEFAULT_NUMCHARACTER); }
void DataManager::SetNumCharacter(int num) { ADataManager::SetInt(NUMCHARACTER, num); }

void DataManager::UnlockNumCharacter(int num) { ADataManager::SetInt(CharacterKey(num), 1); }

bool DataManager::IsUnlockNumCharacter(int num) {
    UnlockNumCharacter(0);
    return ADataManager::GetInt(CharacterKey(num), 0) == 1;
}

std::string DataManager::CharacterKey(int num) { return std::string(NUMCHARACTER) + std::to_string(num); }

}  // namespace Orvane
