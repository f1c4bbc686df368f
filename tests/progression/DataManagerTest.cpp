/*
 * Runs the player's progress entries against a real preferences store in a temporary directory:
 * level, feature unlock offset, dice, name and character slots. Tests write through the manager or
 * directly through ADataManager, then read the raw rows through Preferences. The raw names carry a
 * trailing 1 after the key, so LEVEL is stored as LEVEL1. The store has to be open before the
 * manager is used, and it is closed only after the scene is gone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/DataManager.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"

namespace Orvane {
namespace {

using Platform::Preferences;

class DataManagerTest : public Testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ASSERT_TRUE(Preferences::Shared().Open(data.path()));
        dataManager = Platform::GameObject::Create("Data")->AddComponent<DataManager>();
    }
    void TearDown() override {
        // The scene goes first, while the store is still open, so objects destroyed with it can
        // still reach their entries.
        SceneFixture::TearDown();
        Preferences::Shared().Close();
    }

    // Lives until the fixture is destroyed, after TearDown has closed the store inside it.
    Testing::TemporaryDirectory data;
    DataManager* dataManager = nullptr;
};

TEST_F(DataManagerTest, AFreshInstallationReadsTheDefaults) {
    EXPECT_EQ(dataManager->ExecutionOrder(), -1);
    EXPECT_EQ(NQBehaviour::DATAMANAGER.Get(), dataManager);
    EXPECT_EQ(dataManager->GetLevel(), 1);
    EXPECT_EQ(dataManager->GetLevelUnlock(), 0);
    for (const char* dice : {"D2", "D4", "D6", "D8", "D10", "D12"})
        EXPECT_EQ(dataManager->GetDiceUnlock(dice), -1) << dice;
    EXPECT_EQ(dataManager->GetPseudo(), "Player");
    EXPECT_EQ(dataManager->GetNumCharacter(), -1);
    EXPECT_FALSE(ADataManager::HasKey(DataManager::LEVEL)) << "reading writes nothing";
}

TEST_F(DataManagerTest, NextAndPrevLevelWriteAndReturnTheNewLevel) {
    struct Case {
        // An empty optional means the key is deleted before the step, which is not the same as a
        // stored 0.
        std::optional<int> stored;
        bool next;
        int expected;
    };
    // The stored level is brought into 1 to MAX_LEVEL before the step, and the result stays in
    // that range. So -3 counts as 1 and next gives 2, while INT_MAX counts as MAX_LEVEL and stays
    // there instead of overflowing. An absent level counts as 1.
    const Case cases[] = {
        {std::nullopt, true, 2}, {std::nullopt, false, 1}, {1, false, 1}, {5, false, 4}, {5, true, 6},
        {0, false, 1},           {-3, true, 2},   {INT_MAX, true, DataManager::MAX_LEVEL}, {INT_MIN, false, 1},
        {DataManager::MAX_LEVEL, true, DataManager::MAX_LEVEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.stored ? std::to_string(*c.stored) : "absent") + (c.next ? " next" : " prev"));
        ADataManager::DeleteKey(DataManager::LEVEL);
        if (c.stored) ADataManager::SetInt(DataManager::LEVEL, *c.stored);
        EXPECT_EQ(c.next ? dataManager->NextLevel() : dataManager->PrevLevel(), c.expected);
        // The fallback 99 is no expected result, so a step that returned the level without writing
        // it would show here.
        EXPECT_EQ(Preferences::Shared().GetInt("LEVEL1", 99), c.expected);
        EXPECT_EQ(dataManager->GetLevel(), c.expected);
    }
}

TEST_F(DataManagerTest, TheFeatureUnlockOffsetAddsToWhatIsStored) {
    dataManager->AddLvlUnlock(3);
    EXPECT_EQ(dataManager->GetLevelUnlock(), 3);
    dataManager->SetLevelUnlock(2);
    // The offset adds to the stored 2 and gives 5. In the first call nothing was stored, which
    // counted as 0.
    dataManager->AddLvlUnlock(3);
    EXPECT_EQ(dataManager->GetLevelUnlock(), 5);
    EXPECT_EQ(Preferences::Shared().GetInt("UNLOCKLEVEL1"), 5);
}

TEST_F(DataManagerTest, DiceStatesAreStoredUnderTheirOwnKeys) {
    dataManager->SetDiceUnlock("D6", 0);
    dataManager->SetDiceUnlock("D12", -5);
    // A stored 0 differs from an absent entry, which the manager reads as -1. The fallback 99
    // proves the 0 was really written.
    EXPECT_EQ(Preferences::Shared().GetInt("D61", 99), 0);
    EXPECT_EQ(dataManager->GetDiceUnlock("D6"), 0);
    EXPECT_EQ(dataManager->GetDiceUnlock("D12"), -5);
    EXPECT_EQ(dataManager->GetDiceUnlock("D8"), -1);
}

TEST_F(DataManagerTest, CharacterSlotZeroIsUnlockedByAskingAndOthersByUnlocking) {
    EXPECT_TRUE(dataManager->IsUnlockNumCharacter(0));
    EXPECT_EQ(Preferences::Shared().GetInt("NUMCHARACTER01"), 1);

    // Takes slot 0's entry away again, so that the following question about slot 2 has to be what
    // puts it back.
    ADataManager::DeleteKey("NUMCHARACTER0");
    EXPECT_FALSE(dataManager->IsUnlockNumCharacter(2));
    EXPECT_EQ(Preferences::Shared().GetInt("NUMCHARACTER01"), 1) << "asking about any slot unlocks slot 0";
    dataManager->UnlockNumCharacter(2);
    EXPECT_TRUE(dataManager->IsUnlockNumCharacter(2));
    EXPECT_EQ(Preferences::Shared().GetInt("NUMCHARACTER21"), 1);

    // The chosen slot has its own entry, NUMCHARACTER1. The unlock entries carry the slot number
    // before the suffix, as in NUMCHARACTER21.
    dataManager->SetNumCharacter(2);
    EXPECT_EQ(dataManager->GetNumCharacter(), 2);
    EXPECT_EQ(Preferences::Shared().GetInt("NUMCHARACTER1"), 2);
}

TEST_F(DataManagerTest, ItKeepsNothingInMemory) {
    dataManager->SetPseudo("Ada");
    dataManager->NextLevel();
    ADataManager::SetInt(DataManager::UNLOCKLEVEL, 4);
    EXPECT_EQ(dataManager->GetLevelUnlock(), 4) << "a write by anyone is seen at once";

    // Closing and reopening the same directory stands for a restart. The new manager finds the
    // values on disk, and the old one goes on working because it reads the store at each call.
    Preferences::Shared().Close();
    ASSERT_TRUE(Preferences::Shared().Open(data.path()));
    auto* another = Platform::GameObject::Create("Data 2")->AddComponent<DataManager>();
    EXPECT_EQ(another->GetPseudo(), "Ada");
    EXPECT_EQ(another->GetLevel(), 2);
    EXPECT_EQ(dataManager->GetLevelUnlock(), 4);
}

}  // namespace
}  // namespace Orvane
