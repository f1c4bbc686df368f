/*
 * Checks what the customization panels keep across restarts, and what they do with a saved
 * document that does not fit. A test either customizes through taps and drags or writes a document
 * straight into the preferences, then rebuilds the game so that it loads, and reads the panels
 * back. A record with a fault costs only its own panel, while a document that cannot be read as a
 * whole costs both; in each case a copy is kept under a numbered key.
 */
#include <string>
#include <vector>

#include "customization/CustomizeFixture.h"
#include "customization/DamagedPanel.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"

namespace Orvane::Testing {
namespace {

using namespace Keys;

class CustomizeSaveTest : public CustomizeFixture {
protected:
    // What a player would notice of the two panels.
    struct Snapshot {
        // The saved records are compared along with the live values, so a panel that saves
        // correctly but shows something else is caught too.
        PanelData monster, buff;
        int monsterMana, buffMana, monsterMax, buffMax, seenTuto;
        std::vector<std::string> inventoryPictures;
        // The default comparison covers every member, so a field added to the struct is compared
        // without further work once Take fills it.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() const {
        // The values are given by position and must follow the order of the members; four of them
        // are ints that could change places unnoticed.
        Snapshot s{monsters->SaveData(), buffs->SaveData(), monsters->Mana(), buffs->Mana(),
                   monsters->ManaMax(),  buffs->ManaMax(),  menu->SeenTuto(), {}};
        // Names are kept and not sprite pointers, so the comparison does not depend on a rebuild
        // handing out the same objects.
        for (const auto& cell : monsters->Unequiped()) s.inventoryPictures.push_back(cell->icon->sprite()->name());
        return s;
    }
    // The game quits (and saves), then starts again on the same data directory.
    void Restart() {
        // Quitting writes the save that Rebuild then loads; the other way round, the changes would
        // be gone before they were written.
        scene->SendApplicationQuit();
        Rebuild();
    }
    // A pattern has twelve entries even though a six-sided die shows only the first six. The
    // entries beyond them alternate goblin and slime.
    static std::vector<int> DefaultFaces() {
        return {GOBLIN, SLIME, WOLF, SKELETON, IMP, HOBGOBLIN, GOBLIN, SLIME, GOBLIN, SLIME, GOBLIN, SLIME};
    }
};

TEST_F(CustomizeSaveTest, ThePanelsSurviveARestartExactly) {
    UseAdvertisements();
    Open();
    DragOnto(Monster(IMP), Face(monsters, 3));
    DragOnto(Monster(WYVERN), Face(monsters, 0));
    ASSERT_TRUE(Tap(game->menuReward->bReward.Get()));
    FinishRewarded(true);
    Monster(WOLF)->Evolve();
    NextPage();
    DragOnto(Buff(SPRINT), Face(buffs, 0));
    ASSERT_TRUE(Tap(menu->done()));
    const Snapshot before = Take();
    // These checks make sure the snapshot differs from a fresh game. Otherwise a restart that lost
    // everything could still compare equal.
    ASSERT_EQ(before.monster.mana, 2);
    ASSERT_EQ(before.monster.diceConfig->pattern[3], IMP);
    ASSERT_EQ(before.monster.diceConfig->pattern[2], 6) << "the face showed the wolf, now its evolution";
    // The imp's cell starts with a stock of 5, and the one placed on face 3 leaves 4.
    ASSERT_EQ(before.monster.monsters->stack[5].stack, 4) << "one imp taken";
    ASSERT_EQ(before.seenTuto, 1);

    Restart();
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Face(monsters, 2)->icon->sprite()->name(), "DireWolf");
    // A second round shows that saving what was just loaded changes nothing, such as taking an
    // item from stock twice.
    Restart();
    EXPECT_EQ(Take(), before) << "and again";
    EXPECT_FALSE(log.Contains("cannot be used"));
}

TEST_F(CustomizeSaveTest, APanelRecordThatDoesNotFitStartsFromDefaultsAndIsKeptAside) {
    // A buff record that fits (Sprint on face 0), beside a monster record with one fault.
    const std::string buff = R"({"mana":0,"diceConfig":{"pattern":[3,1,2,3,4,5,1,3,1,3,1,3]},"monsters":{"stack":[)"
                             R"({"key":1,"stack":-1,"evolution":false},{"key":3,"stack":-1,"evolution":false},)"
                             R"({"key":0,"stack":-1,"evolution":false},{"key":2,"stack":-1,"evolution":false},)"
                             R"({"key":4,"stack":-1,"evolution":false},{"key":5,"stack":3,"evolution":false}]}})";
    // Four of the monster cells as they start.
    const std::string stack =
        R"({"key":0,"stack":-1,"evolution":false},{"key":3,"stack":-1,"evolution":false},)"
        R"({"key":5,"stack":-1,"evolution":false},{"key":8,"stack":-1,"evolution":false})";
    // The fault names the case in failure messages, the monster record goes into the document as
    // it stands, and the reason is the text that the log must contain.
    struct Case {
        const char* fault;
        std::string monster;
        const char* reason;
    };
    const Case cases[] = {
        {"an unknown face item", R"({"mana":2,"diceConfig":{"pattern":[999,3,5,8,10,1,0,3,0,3,0,3]},"monsters":null})",
         "face 0 holds the unknown item 999"},
        {"an unknown inventory item",
         R"({"mana":0,"diceConfig":null,"monsters":{"stack":[)" + stack +
             R"(,{"key":77,"stack":1,"evolution":false}]}})",
         "unknown item 77"},
        {"a short pattern", R"({"mana":0,"diceConfig":{"pattern":[10,3,5,8,10]},"monsters":null})",
         "5 items instead of 12"},
        {"a stock below unlimited",
         R"({"mana":0,"diceConfig":null,"monsters":{"stack":[)" + stack +
             R"(,{"key":10,"stack":-4,"evolution":false}]}})",
         "stock of -4"},
        {"negative rewarded mana", R"({"mana":-3,"diceConfig":null,"monsters":null})", "rewarded mana -3"},
        {"a cell listed twice",
         R"({"mana":0,"diceConfig":null,"monsters":{"stack":[)" + stack +
             R"(,{"key":1,"stack":-1,"evolution":true}]}})",
         "item 1 twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Clears the copies kept by the case before, so that each case finds its own under number
        // 1.
        ADataManager::DeleteAll(true);
        const std::string document =
            R"({"seenTuto":1,"monsterPanelData":)" + c.monster + R"(,"buffPanelData":)" + buff + "}";
        ADataManager::SetString(GameSaver::fileKey, document);
        // Emptied just before the load, so a reason found in the log comes from this case.
        log.Clear();
        Rebuild();
        EXPECT_EQ(FaceKeys(monsters), DefaultFaces());
        // A stock of -1 means unlimited, which is why the case with -4 is refused. The other
        // numbers are counts.
        EXPECT_EQ(Stocks(monsters), (std::vector<int>{-1, -1, -1, -1, -1, 5, -1, -1, 3, -1, 2, 2}));
        // The first record carries 2 rewarded mana, so a 0 here shows that a refused record is
        // dropped whole and not used in part.
        EXPECT_EQ(monsters->RewardedMana(), 0);
        EXPECT_EQ(monsters->Mana(), 5);
        EXPECT_EQ(FaceKeys(buffs)[0], SPRINT) << "the other panel's record still loads";
        EXPECT_EQ(menu->SeenTuto(), 1);
        EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
        const std::string aside = DamagedPanel::Key("monsterPanelData", 1);
        ASSERT_TRUE(ADataManager::HasKey(aside));
        // The expected record also goes through PanelData, so both sides have the same form and
        // text layout or left-out fields make no difference.
        EXPECT_EQ(nlohmann::json::parse(ADataManager::GetString(aside)),
                  nlohmann::json(nlohmann::json::parse(c.monster).get<PanelData>()))
            << "the record as it was read";

        // Only the first case goes on. The test compares addresses, which works because c is a
        // reference into the array; a copy would skip every case.
        if (&c != cases) continue;
        // The next save writes the defaults; what was kept aside stays, and the same fault is not kept twice.
        scene->SendApplicationQuit();
        Rebuild();
        EXPECT_EQ(GameSaver::data.monsterPanelData->diceConfig->pattern, DefaultFaces());
        EXPECT_TRUE(ADataManager::HasKey(aside));
        // The same faulty document comes back after the defaults were saved; its record is already
        // kept under number 1, so number 2 must stay free.
        ADataManager::SetString(GameSaver::fileKey, document);
        Rebuild();
        EXPECT_FALSE(ADataManager::HasKey(DamagedPanel::Key("monsterPanelData", 2)));
        ADataManager::SetString(GameSaver::fileKey, R"({"monsterPanelData":{"mana":-9}})");
        Rebuild();
        EXPECT_TRUE(ADataManager::HasKey(DamagedPanel::Key("monsterPanelData", 2))) << "another fault, another copy";
    }
}

// The text is valid JSON, but a panel holds a string where a record belongs, so the fault is in
// the document's shape and not in one panel's values.
TEST_F(CustomizeSaveTest, AnUnreadableDocumentIsKeptAsideWholeAndBothPanelsStartFromDefaults) {
    ADataManager::SetString(GameSaver::fileKey, R"({"seenTuto":1,"monsterPanelData":"garbage","buffPanelData":null})");
    Rebuild();
    EXPECT_EQ(FaceKeys(monsters), DefaultFaces());
    EXPECT_EQ(FaceKeys(buffs)[0], SWORD);
    // The document says 1, so a 0 shows that nothing of it was used, not even the part that could
    // be read.
    EXPECT_EQ(menu->SeenTuto(), 0);
    EXPECT_TRUE(ADataManager::HasKey(GameSaver::DamagedKey(1)));
}

}  // namespace
}  // namespace Orvane::Testing
