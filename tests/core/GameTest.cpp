/*
 * Drives the Game state machine through Home, Playing, Win and Lose, and checks what each change
 * does to the map, the menus, the saved level and the listeners. The first frame after the
 * services are built enters Home, so whatever a test wants in place at the start is set before
 * that frame. The second fixture tests the choice of map on its own, through the resources
 * manager.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dice/Dice.h"
#include "dice/Character.h"
#include "dice/DiceDataAsset.h"
#include "platform/base/Random.h"
#include "progression/ADataManager.h"
#include "support/GameSceneFixture.h"

namespace Orvane {
namespace {

using Testing::GameSceneFixture;
using States = Game::States;

// A menu of type Base that records every Display and Hide into a shared journal.
template <class Base>
class JournalMenu : public Base {
public:
    // AddMenu sets this right after creating the menu. It has to be set before the first Display
    // or Hide, since both write through it unchecked.
    std::vector<std::string>* journal = nullptr;
    void Display() override {
        // The entry is written before the base class acts, so the journal keeps the order of the
        // calls even if the base call sets off others. The "this->" is needed because the base is
        // a template parameter.
        journal->push_back("display " + this->gameObject()->name());
        Base::Display();
    }
    void Hide() override {
        journal->push_back("hide " + this->gameObject()->name());
        Base::Hide();
    }
};

class GameFlowTest : public GameSceneFixture {
protected:
    template <class Base = AMenu>
    JournalMenu<Base>* AddMenu(const char* name) {
        auto* menu = Create(name)->AddComponent<JournalMenu<Base>>();
        menu->journal = &journal;
        return menu;
    }
    // Registers the templates, builds services with as many slots, then runs the one frame that
    // takes the game into Home.
    void StartGame(int maps = 3) {
        RegisterMaps(maps);
        BuildServices(maps);
        StepFrames(1);
    }
    std::vector<std::string> journal;
};

TEST_F(GameFlowTest, FirstFrameEntersHomeAndBuildsTheLevelTemplateUnderTheGame) {
    StartGame();
    EXPECT_EQ(game->state(), States::Home);
    ASSERT_NE(game->map(), nullptr);
    EXPECT_EQ(CurrentMapName(), "Map0(Clone)");
    EXPECT_EQ(game->map()->transform()->parent(), game->transform());
}

TEST_F(GameFlowTest, ListenersSeeTheNewStateButStillThePreviousMapDuringHome) {
    StartGame();
    game->SetState(States::Playing);
    // A Ref notices when its object is destroyed, which a plain pointer would not, so it can be
    // tested safely after the old map is gone.
    Platform::Ref<Map> previous = game->map();
    std::vector<std::pair<States, Map*>> seen;
    // Records state and map at the moment of the call. The new state is already set while the map
    // is still the old one, so a listener can still reach the arena that is being left.
    game->onStateChange().Add([&](States state) { seen.emplace_back(game->state(), game->map()); });

    game->SetState(States::Home);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, States::Home);
    EXPECT_EQ(seen[0].second, previous.Get());
    EXPECT_NE(game->map(), previous.Get());

    StepFrames(1);
    EXPECT_FALSE(previous) << "the old arena is destroyed at the end of the frame";
}

TEST_F(GameFlowTest, RepeatedAssignmentRaisesNothingAndRepeatsNoWork) {
    StartGame();
    int raised = 0;
    game->onStateChange().Add([&](States) { ++raised; });
    Map* map = game->map();
    game->SetState(States::Home);
    EXPECT_EQ(raised, 0);
    // The same pointer shows that Home was not entered again, as that would have built a new map.
    EXPECT_EQ(game->map(), map);
}

TEST_F(GameFlowTest, WinAndLoseOnlyActWhilePlayingAndTheFirstDecides) {
    StartGame();
    // At Home both calls are ignored. Later, whichever comes first leaves Playing, so the second
    // finds the game in another state and does nothing.
    game->Win();
    game->Lose();
    EXPECT_EQ(game->state(), States::Home);

    game->SetState(States::Playing);
    game->Lose();
    game->Win();
    EXPECT_EQ(game->state(), States::Lose);
    EXPECT_EQ(dataManager->GetLevel(), 1) << "a loss keeps the level";

    game->SetState(States::Home);
    game->SetState(States::Playing);
    game->Win();
    game->Lose();
    EXPECT_EQ(game->state(), States::Win);
    EXPECT_EQ(dataManager->GetLevel(), 2);
    // Reads the store directly with a fallback of 0, so the 2 can only come from a value that was
    // really written.
    EXPECT_EQ(ADataManager::GetInt("LEVEL", 0), 2) << "the level is persisted at once";
}

// The level picks the template at index level minus one. A loss stays at level 1 and gets Map0
// again, while a win goes to level 2 and gets Map1.
TEST_F(GameFlowTest, ARetryReplaysTheSameTemplateAndAWinMovesToTheNextLevelsTemplate) {
    StartGame();
    game->SetState(States::Playing);
    game->Lose();
    game->SetState(States::Home);
    EXPECT_EQ(CurrentMapName(), "Map0(Clone)");

    game->SetState(States::Playing);
    game->Win();
    game->SetState(States::Home);
    EXPECT_EQ(CurrentMapName(), "Map1(Clone)");
}

TEST_F(GameFlowTest, MenusAreHiddenInOrderThenTheStatesMenuShown) {
    RegisterMaps(1);
    BuildServices(1);
    game->menuHome = AddMenu<MenuHome>("home");
    game->menuGame = AddMenu<MenuGame>("game");
    game->menuLose = AddMenu<MenuLose>("lose");
    game->menuWin = AddMenu<MenuWin>("win");
    game->menuCustomize = AddMenu<MenuCustomize>("customize");
    game->menuReward = AddMenu<MenuReward>("reward");
    game->menuDiceChoice = AddMenu("choice");
    StepFrames(1);
    const std::vector<std::string> hideAll = {"hide home", "hide game", "hide lose", "hide win",
                                              "hide customize", "hide reward", "hide choice"};
    // Compares the whole journal and then empties it, so each call covers exactly one state
    // change: all seven hides in this order, then the given tail.
    auto expect = [&](std::vector<std::string> tail) {
        std::vector<std::string> expected = hideAll;
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(journal, expected);
        journal.clear();
    };
    // The dice choice is not displayed here because the game is at level 1, which is odd, and it
    // stays there until the win at the end.
    expect({"display home"});
    game->SetState(States::Playing);
    expect({"display game"});
    game->Lose();
    expect({"display lose"});
    game->SetState(States::Home);
    expect({"display home"});
    game->SetState(States::Playing);
    expect({"display game"});
    game->Win();
    expect({"display win"});
    EXPECT_FALSE(game->menuHome->gameObject()->activeSelf());
    EXPECT_TRUE(game->menuWin->gameObject()->activeSelf());
}

TEST_F(GameFlowTest, TheDiceChoiceMenuOpensAtHomeOnEvenLevelsOnly) {
    RegisterMaps(1);
    struct Case {
        int level;
        bool opens;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, false}, Case{4, true}, Case{7, false}}) {
        scene = std::make_unique<Platform::Scene>();
        // The level is stored before the services are built and the first frame runs, so the game
        // starts at that level.
        ADataManager::SetInt("LEVEL", c.level);
        journal.clear();
        BuildServices(1);
        game->menuDiceChoice = AddMenu("choice");
        StepFrames(1);
        // Only the last entry counts, because the menu is first hidden with all the others and
        // must be displayed after that.
        const bool opened = !journal.empty() && journal.back() == "display choice";
        EXPECT_EQ(opened, c.opens) << "level " << c.level;
    }
}

TEST_F(GameFlowTest, TheBonusReelShowsFromLevelThree) {
    RegisterMaps(1);
    for (int level : {1, 2, 3, 5}) {
        scene = std::make_unique<Platform::Scene>();
        ADataManager::SetInt("LEVEL", level);
        BuildServices(1);
        auto* reel = Create("reel")->AddComponent<NQBehaviour>();
        // The reel is a plain behaviour and not a menu, so it is checked by whether its object is
        // active and not through the journal.
        game->menuDiceBonusRoll = reel;
        StepFrames(1);
        EXPECT_EQ(reel->gameObject()->activeSelf(), level >= 3) << "level " << level;
    }
}

TEST_F(GameFlowTest, AtHomeThePlayButtonGivesWayToTheBonusReelFromLevelThreeUnlessABonusDieIsPending) {
    RegisterMaps(1);
    DiceDataAsset bonus("Bonus");
    struct Case {
        int level;
        bool bonusPending;
        bool playShown;
    };
    // A pending bonus die overrides the level: level 4 alone would show the reel, but with a bonus
    // pending it shows the play button, as levels 1 and 2 do.
    const Case cases[] = {
        {1, false, true}, {2, true, true}, {3, false, false}, {4, true, true}, {6, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.bonusPending ? ", bonus" : ""));
        scene = std::make_unique<Platform::Scene>();
        ADataManager::SetInt("LEVEL", c.level);
        BuildServices(1);
        auto* character = Create("Character", player->transform())->AddComponent<Character>();
        player->character = character;
        if (c.bonusPending) character->SetBonusDiceMonster(&bonus, 5);
        auto* home = Create("Home")->AddComponent<MenuHome>();
        home->bPlay = Create("Play", home->transform())->AddComponent<Platform::Button>();
        game->menuHome = home;
        NQBehaviour* reel = Create("Reel")->AddComponent<NQBehaviour>();
        game->menuDiceBonusRoll = reel;
        StepFrames(1);
        EXPECT_EQ(home->bPlay->gameObject()->activeSelf(), c.playShown);
        // Exactly one of the two is visible in every case, so the player always has a single way
        // forward.
        EXPECT_EQ(reel->gameObject()->activeSelf(), !c.playShown);
    }
}

TEST_F(GameFlowTest, TheFeatureUnlockIsEnabledWhenTheGameStarts) {
    RegisterMaps(1);
    BuildServices(1);
    auto* unlock = Create("unlock")->AddComponent<NQBehaviour>();
    // Disabled beforehand, so that finding it enabled proves that the start of the game did it.
    unlock->SetEnabled(false);
    game->_unlock = unlock;
    StepFrames(1);
    EXPECT_TRUE(unlock->enabled());
}

TEST_F(GameFlowTest, AMissingLevelTemplateIsReportedAndLeavesNoArena) {
    // Two slots are announced but no templates are registered, so loading fails. The game still
    // enters Home, with a null map that callers have to expect.
    BuildServices(2);
    StepFrames(1);
    EXPECT_EQ(game->state(), States::Home);
    EXPECT_EQ(game->map(), nullptr);
    EXPECT_TRUE(log.Contains("level template Maps/Map0 is missing"));
}

class MapChoiceTest : public GameSceneFixture {};

TEST_F(MapChoiceTest, AuthoredLevelsInOrderThenRandomPicksAtOrAboveTheFloorKeptUntilWon) {
    RegisterMaps(4);
    BuildServices(4);
    // With four maps, levels 1 to 4 use indices 0 to 3 in order. From level 5 the pick is random
    // among indices 2 and 3, since this value is the lowest index allowed.
    resourcesManager->ignoreFirstMapRandom = 2;
    for (int level = 1; level <= 4; ++level) {
        ADataManager::SetInt("LEVEL", level);
        // Forgets the remembered map so that the next call chooses again.
        resourcesManager->SetMapLast(nullptr);
        EXPECT_EQ(resourcesManager->GetMap()->gameObject()->name(), "Map" + std::to_string(level - 1));
    }
    std::set<std::string> picked;
    for (int draw = 0; draw < 40; ++draw) {
        // Fixed seeds make the 40 draws the same on every run, so the check that both maps turn up
        // cannot fail by chance.
        Platform::Random::InitState(static_cast<uint64_t>(draw));
        ADataManager::SetInt("LEVEL", 5 + draw);
        resourcesManager->SetMapLast(nullptr);
        Map* first = resourcesManager->GetMap();
        picked.insert(first->gameObject()->name());
        EXPECT_EQ(resourcesManager->GetMap(), first) << "kept for every retry";
    }
    EXPECT_EQ(picked, (std::set<std::string>{"Map2", "Map3"}));
}

TEST_F(MapChoiceTest, PresetTemplatesAreUsedAndEmptySlotsAreLoadedOnce) {
    RegisterMaps(2);
    BuildServices(2);
    auto preset = Platform::GameObject::CreateTemplate("Preset");
    Map* presetMap = preset->AddComponent<Map>();
    // Fills the second slot by hand although a Map1 template is registered too, so level 2 shows
    // that a filled slot is used before anything is loaded.
    resourcesManager->maps()[1] = presetMap;

    Map* first = resourcesManager->GetMap();
    EXPECT_EQ(first, Platform::Resources::Load<Map>("Maps/Map0"));
    EXPECT_EQ(resourcesManager->maps()[0], first) << "the loaded template is stored in its slot";
    ADataManager::SetInt("LEVEL", 2);
    resourcesManager->SetMapLast(nullptr);
    EXPECT_EQ(resourcesManager->GetMap(), presetMap);
}

TEST_F(MapChoiceTest, AnEmptyListIsAContentErrorNotACrash) {
    BuildServices(0);
    EXPECT_EQ(resourcesManager->GetMap(), nullptr);
    EXPECT_TRUE(log.Contains("no level templates"));
}

}  // namespace
}  // namespace Orvane
