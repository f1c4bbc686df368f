/*
 * Checks how the game state is written as one JSON document in the preferences and read back when
 * a GameSaver component is created. Saving first raises OnBeforeSave and then writes
 * GameSaver::data; loading replaces that static state with the document's values or with defaults.
 * A document that cannot be read is copied under a separate key before the next save can overwrite
 * it. The state and the subscriber list are static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/base/PlayerNotice.h"
#include "platform/prefs/Preferences.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"
#include "support/GameSceneFixture.h"

namespace Orvane {
namespace {

class GameSaverTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        GameSaver::data = GameData{};
        GameSaver::OnBeforeSave.RemoveAll();
        Platform::PlayerNotice::Clear();
    }
    void TearDown() override {
        Platform::PlayerNotice::Clear();
        // A subscriber may capture locals of the test body by reference, and these are gone by
        // now. It is dropped before the base teardown runs.
        GameSaver::OnBeforeSave.RemoveAll();
        GameSceneFixture::TearDown();
    }

    // Adding the component is what loads the stored document, so GameSaver::data can be checked as
    // soon as this returns.
    GameSaver* CreateSaver() { return Create("GameSaver")->AddComponent<GameSaver>(); }

    static std::string Stored() { return ADataManager::GetString(GameSaver::fileKey); }
    static void Store(const std::string& text) { ADataManager::SetString(GameSaver::fileKey, text); }

    // A document whose buff panel has the faces 2, 3 and one inventory cell written as `cell`.
    static std::string OneCellPanel(const std::string& cell) {
        return R"({"buffPanelData":{"diceConfig":{"pattern":[2,3]},"monsters":{"stack":[)" + cell + "]}}}";
    }

    // Fills all three members, so the result never has an unset dice configuration or inventory.
    // An empty stack still gives an inventory, which is written as [] and not as null.
    static PanelData Panel(int mana, std::vector<int> pattern, std::vector<MonsterStackData> stack) {
        PanelData panel;
        panel.mana = mana;
        panel.diceConfig = DiceData{std::move(pattern)};
        panel.monsters = MonsterInventoryData{std::move(stack)};
        return panel;
    }
};

TEST_F(GameSaverTest, WritesTheDocumentInFieldOrderAndReadsItBack) {
    GameData full;
    full.seenTuto = 1;
    full.monsterPanelData = Panel(3, {0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5}, {{0, -1, false}, {7, 2, true}});
    full.buffPanelData = Panel(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {});
    GameData holes;
    // The panel exists but its optional members do not. This must stay distinct from having no
    // panel at all: the one is an object with null members, the other a plain null.
    holes.monsterPanelData = PanelData{};

    // The texts are compared character by character, so member order is part of the stored format.
    // Each inventory cell writes its key twice, as key and as Key.
    const struct {
        GameData state;
        std::string text;
    } cases[] = {
        {GameData{}, R"({"seenTuto":0,"monsterPanelData":null,"buffPanelData":null})"},
        {full,
         R"({"seenTuto":1,"monsterPanelData":{"mana":3,"diceConfig":{"pattern":[0,1,2,3,4,5,0,1,2,3,4,5]},)"
         R"("monsters":{"stack":[{"key":0,"stack":-1,"evolution":false,"Key":0},)"
         R"({"key":7,"stack":2,"evolution":true,"Key":7}]}},)"
         R"("buffPanelData":{"mana":0,"diceConfig":{"pattern":[1,1,1,1,1,1,1,1,1,1,1,1]},"monsters":{"stack":[]}}})"},
        {holes,
         R"({"seenTuto":0,"monsterPanelData":{"mana":0,"diceConfig":null,"monsters":null},"buffPanelData":null})"},
    };
    for (const auto& c : cases) {
        GameSaver::data = c.state;
        GameSaver::SaveAllData();
        EXPECT_EQ(Stored(), c.text);

        // Clears the state that was just saved. Otherwise the comparison below would pass even if
        // the saver loaded nothing.
        GameSaver::data = GameData{};
        CreateSaver();
        EXPECT_EQ(GameSaver::data, c.state) << c.text;
    }
}

TEST_F(GameSaverTest, ReadsPartialDocumentsKeepingDefaults) {
    GameData tutoOnly;
    tutoOnly.seenTuto = 1;
    GameData manaOnly;
    manaOnly.seenTuto = 1;
    // Unknown members such as extra and bonus are skipped, and the members missing from the panel
    // stay unset.
    manaOnly.monsterPanelData = PanelData{3, std::nullopt, std::nullopt};
    GameData emptyBuffPanel;
    // A null stack reads as an empty inventory, while a null diceConfig leaves the configuration
    // unset. A null number reads as 0.
    emptyBuffPanel.buffPanelData = PanelData{0, std::nullopt, MonsterInventoryData{}};
    GameData oneCell;
    oneCell.buffPanelData = Panel(0, {2, 3}, {{4, 5, true}});

    const struct {
        std::string text;
        GameData expected;
    } cases[] = {
        {"{}", GameData{}},
        {"null", GameData{}},
        {R"({"seenTuto":1})", tutoOnly},
        {R"({"seenTuto":1,"extra":[1,{"a":2}],"monsterPanelData":{"mana":3,"bonus":true}})", manaOnly},
        {R"({"seenTuto":null,"monsterPanelData":null,"buffPanelData":{"mana":null,"diceConfig":null,)"
         R"("monsters":{"stack":null}}})",
         emptyBuffPanel},
        {OneCellPanel(R"({"key":4,"stack":5,"evolution":true,"Key":4})"), oneCell},
        // Without the redundant Key member, and with a Key that disagrees: `key` alone counts.
        {OneCellPanel(R"({"key":4,"stack":5,"evolution":true})"), oneCell},
        {OneCellPanel(R"({"Key":9,"evolution":true,"stack":5,"key":4})"), oneCell},
    };
    for (const auto& c : cases) {
        Store(c.text);
        // 9 is in none of the documents, so if loading left the old state in place, even for {} or
        // null, the comparison would fail.
        GameSaver::data.seenTuto = 9;
        CreateSaver();
        EXPECT_EQ(GameSaver::data, c.expected) << c.text;
        // A partial document is not a damaged one, so no copy may appear.
        EXPECT_EQ(ADataManager::HasKey(GameSaver::DamagedKey(1)), false) << c.text;
    }
    EXPECT_FALSE(log.Contains("cannot read"));
}

TEST_F(GameSaverTest, ADamagedDocumentIsKeptAsideAndDefaultsAreUsed) {
    // One wrong value spoils the whole document: the seenTuto of 1 in the first text is not kept.
    // Numbers must be whole and fit an int, so 4294967296, which is 2 to the power 32, is refused
    // rather than cut down to 0. seenTuto 2 is refused on reading, although saving writes such a
    // value without complaint.
    const char* damaged[] = {
        R"({"seenTuto":1,"monsterPanelData":{"mana":)",
        "[1,2]",
        R"({"seenTuto":"yes"})",
        R"({"monsterPanelData":{"diceConfig":{"pattern":["a"]}}})",
        R"({"buffPanelData":7})",
        // Numbers a float into int conversion used to turn into anything (1e300 came back as -2147483648).
        R"({"seenTuto":1e300})",
        R"({"seenTuto":2})",
        R"({"seenTuto":1.5})",
        R"({"monsterPanelData":{"mana":4294967296}})",
        R"({"monsterPanelData":{"diceConfig":{"pattern":[1,2.5]}}})",
        R"({"buffPanelData":{"monsters":{"stack":[{"key":1e20,"stack":1,"evolution":false}]}}})",
        R"({"buffPanelData":{"monsters":{"stack":[{"key":1,"stack":1,"evolution":1}]}}})",
    };
    for (const char* text : damaged) {
        // Removes the copy made for the previous text, so each one is kept under the first damaged
        // key.
        ADataManager::DeleteAll(true);
        log.Clear();
        Store(text);
        GameSaver::data.seenTuto = 5;

        CreateSaver();

        EXPECT_EQ(GameSaver::data, GameData{}) << text;
        EXPECT_EQ(ADataManager::GetString(GameSaver::DamagedKey(1)), text);
        EXPECT_TRUE(log.Contains("a copy of it is kept as 'gamedata_damaged1'")) << text;
        // Exactly one notice is expected for each load, so the list is emptied again before the
        // next text.
        EXPECT_EQ(Platform::PlayerNotice::Posted().size(), 1u) << "the player is told, in the window too";
        Platform::PlayerNotice::Clear();
        // The next save replaces the document, never the copy.
        GameSaver::SaveAllData();
        EXPECT_EQ(Stored(), R"({"seenTuto":0,"monsterPanelData":null,"buffPanelData":null})");
        EXPECT_EQ(ADataManager::GetString(GameSaver::DamagedKey(1)), text);
    }
}

// The copy used to be read as a text, so a document stored as another kind was kept as '' and lost at quit.
TEST_F(GameSaverTest, ADocumentStoredAsAnotherKindIsKeptAsideAsTheStoredRowItself) {
    // Each entry is the SQL for a kind and a value. In some the kind itself is not a string, and
    // in others the value does not match the kind it claims.
    const char* rows[] = {"'int', 7", "'float', 2.5", "'string', x'7b22736565'", "'string', NULL", "'blob', x'00ff'"};
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        ADataManager::DeleteAll(true);
        sqlite3* db = nullptr;
        // A second SQLite connection writes the row directly, because the rows needed here have a
        // kind and value that do not agree with a stored text.
        sqlite3_open(Platform::Preferences::Shared().databasePath().c_str(), &db);
        sqlite3_exec(db, (std::string("INSERT INTO prefs VALUES('gamedata1', ") + row + ")").c_str(), nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
        // Taken before the saver runs, so that the copy can be compared with the row exactly as it
        // was, kind included.
        const auto stored = Platform::Preferences::Shared().ReadRow("gamedata1");
        ASSERT_TRUE(stored);

        CreateSaver();
        // Quitting saves the defaults over gamedata1, so from here on the copy is all that remains
        // of the original row.
        scene->SendApplicationQuit();

        EXPECT_EQ(GameSaver::data, GameData{});
        EXPECT_EQ(Platform::Preferences::Shared().ReadRow("gamedata_damaged1"), stored);
        EXPECT_EQ(Stored(), R"({"seenTuto":0,"monsterPanelData":null,"buffPanelData":null})");
    }
}

TEST_F(GameSaverTest, EarlierCopiesOfDamagedDocumentsAreNeverReplaced) {
    // Each Store replaces the document without a save in between. The second text differs from the
    // copy already kept and so takes the next number.
    Store("{broken one");
    CreateSaver();
    Store("{broken two");
    CreateSaver();
    // The same damaged text read again (a second saver before any save) is not copied twice.
    CreateSaver();

    EXPECT_EQ(ADataManager::GetString(GameSaver::DamagedKey(1)), "{broken one");
    EXPECT_EQ(ADataManager::GetString(GameSaver::DamagedKey(2)), "{broken two");
    // The number is part of the key from the second copy on. The first copy's key has none, and
    // its row is gamedata_damaged1 only because of the usual suffix.
    EXPECT_EQ(GameSaver::DamagedKey(2), "gamedata_damaged_2");
    EXPECT_FALSE(ADataManager::HasKey(GameSaver::DamagedKey(3)));
}

TEST_F(GameSaverTest, PauseResumeAndQuitEachSaveAfterRaisingOnBeforeSave) {
    CreateSaver();
    std::vector<std::string> storedWhenRaised;
    // Records what is stored before the save and then changes the state. The change has to appear
    // in the save that follows, which proves that the event comes first.
    GameSaver::OnBeforeSave.Add([&] {
        storedWhenRaised.push_back(Stored());
        ++GameSaver::data.seenTuto;
    });
    auto storedTuto = [] { return nlohmann::json::parse(Stored()).at("seenTuto").get<int>(); };

    scene->SendApplicationPause(true);
    EXPECT_EQ(storedTuto(), 1);
    // Coming back from a pause saves too, so the counter goes from 1 to 2.
    scene->SendApplicationPause(false);
    EXPECT_EQ(storedTuto(), 2);
    scene->SendApplicationQuit();
    EXPECT_EQ(storedTuto(), 3);

    ASSERT_EQ(storedWhenRaised.size(), 3u);
    // At the first event nothing has been saved yet, and an absent document reads as an empty
    // text. By the third, the save made on resume is there, with 2.
    EXPECT_EQ(storedWhenRaised[0], "");
    EXPECT_EQ(storedWhenRaised[2], R"({"seenTuto":2,"monsterPanelData":null,"buffPanelData":null})");
}

TEST_F(GameSaverTest, AFreshInstallationStartsFromDefaultsAndSavesWithoutSubscribers) {
    GameSaver::data.seenTuto = 4;
    CreateSaver();
    EXPECT_EQ(GameSaver::data, GameData{});
    // Loading defaults must not write them. The document first appears with the first save.
    EXPECT_FALSE(ADataManager::HasKey(GameSaver::fileKey));

    scene->SendApplicationPause(true);
    EXPECT_EQ(Stored(), R"({"seenTuto":0,"monsterPanelData":null,"buffPanelData":null})");
    EXPECT_FALSE(log.Contains("cannot read"));
}

}  // namespace
}  // namespace Orvane
