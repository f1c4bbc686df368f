/*
 * Plays games through the autoplay runner on the main scene and checks the record returned for
 * each, then checks the JSON text of game and summary lines on hand-filled records. A PlayGame
 * call carries on from where the last one stopped, goes through Home into a new game, and returns
 * nullopt when a button it needs cannot be pressed. Level and menu state carry over between calls,
 * so their order within a test matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/AutoplayRun.h"
#include "app/PlayerBot.h"
#include "customization/MenuWinUnlock.h"
#include "menus/MenuHome.h"
#include "menus/MenuLose.h"
#include "menus/MenuWin.h"
#include "platform/ui/Button.h"
#include "support/MainSceneFixture.h"

namespace Orvane::Testing {
namespace {

using App::Autoplay;
using App::AutoplayGame;

class AutoplayTest : public MainSceneFixture {
protected:

    // Levels count from 1 and maps from 0, so level 1 is Map0. This holds while the maps follow in
    // order, which covers the four levels at most that are reached here.
    static std::string MapOfLevel(int level) { return "Map" + std::to_string(level - 1); }
};

// The fixture seeds the shared generator (20240601); with that seed the bot wins some of its first four games.
TEST_F(AutoplayTest, SeededGamesEndInAWinOrALossWellWithinTheCapAndAWinMovesToTheNextLevel) {
    Autoplay autoplay(*scene);
    int level = 1;
    bool won = false;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const std::optional<AutoplayGame> game = autoplay.PlayGame();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->game, i);
        EXPECT_EQ(game->level, level);
        EXPECT_EQ(game->map, MapOfLevel(level)) << "the first eight levels play their own maps in order";
        ASSERT_TRUE(game->result == "Win" || game->result == "Lose") << game->result;
        EXPECT_GT(game->seconds, 0);
        EXPECT_LT(game->seconds, Autoplay::GAME_TIME_CAP);
        EXPECT_GE(game->diceThrown.player, 1);
        // A thrown die summons at most one monster and may summon none, so the throws bound the
        // count.
        EXPECT_LE(game->monstersSummoned.player, game->diceThrown.player);
        EXPECT_LE(game->monstersSummoned.opponent, game->diceThrown.opponent);
        if (game->result == "Win") {
            // Only a win raises the expected level, so after a loss the next game must report the
            // same level and map.
            ++level;
            won = true;
        }
        EXPECT_EQ(NQBehaviour::DATAMANAGER->GetLevel(), level);
    }
    // Guards against four losses in a row, which would leave the step to the next level untested.
    EXPECT_TRUE(won);
    EXPECT_GT(autoplay.bot()->throwsAttempted(), 4);
}

TEST_F(AutoplayTest, GamesStartAndEndOnlyThroughTheMenusButtons) {
    Autoplay autoplay(*scene);
    ASSERT_TRUE(autoplay.PlayGame());
    Game& game = *NQBehaviour::GAME;
    const Game::States result = game.state();
    ASSERT_TRUE(result == Game::States::Win || result == Game::States::Lose);

    // With the result menus' buttons out of reach the runner has no other way back home, and with the play button
    // out of reach no other way into a game.
    auto* win = dynamic_cast<MenuWinUnlock*>(game.menuWin.Get());
    ASSERT_NE(win, nullptr);
    const auto setResultExits = [&](bool interactable) {
        // The buttons of both menus are switched, since the first game may end either way.
        for (Platform::Button* exit : {win->bNext.Get(), win->bClaim.Get(), win->bEquip.Get(), win->bGet.Get(),
                                       game.menuLose->bRetry.Get()})
            exit->SetInteractable(interactable);
    };
    setResultExits(false);
    EXPECT_EQ(autoplay.PlayGame(), std::nullopt);
    // An unchanged state shows that the runner gave up on the result screen instead of forcing the
    // game home.
    EXPECT_EQ(game.state(), result);

    setResultExits(true);
    game.menuHome->bPlay->SetInteractable(false);
    EXPECT_EQ(autoplay.PlayGame(), std::nullopt);
    // This time the runner did leave the result screen, and it stopped at Home, where the play
    // button is off.
    EXPECT_EQ(game.state(), Game::States::Home);

    game.menuHome->bPlay->SetInteractable(true);
    EXPECT_TRUE(autoplay.PlayGame());
}

TEST_F(AutoplayTest, AGameAtTheCapIsATimeoutAndTheNextOneStartsAgainFromHome) {
    // Two seconds: long before either side can win.
    Autoplay autoplay(*scene, 2);
    // The second pass shows that a game cut off in mid-play does not block the next: the numbering
    // goes on while the level stays at 1.
    for (int i = 1; i <= 2; ++i) {
        const std::optional<AutoplayGame> game = autoplay.PlayGame();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->game, i);
        EXPECT_EQ(game->result, "Timeout");
        // A game can only stop on a frame boundary, hence the tolerance of one frame.
        EXPECT_NEAR(game->seconds, 2, 1.0 / 60);
        EXPECT_EQ(game->level, 1) << "an unfinished game is no win";
        EXPECT_EQ(game->map, "Map0");
    }
}

TEST(AutoplayLineTest, TheLinesCarryEveryFieldInOrder) {
    AutoplayGame game;
    game.game = 2;
    game.level = 3;
    game.map = "Map2";
    game.result = "Lose";
    game.seconds = 12.5;
    game.diceThrown = {4, 3};
    game.monstersSummoned = {2, 1};
    game.zonesTriggered = 2;
    game.caughtByTornadoes = 5;
    game.interstitials = 1;
    EXPECT_EQ(App::GameLine(game),
              R"({"game":2,"level":3,"map":"Map2","result":"Lose","seconds":12.5,)"
              R"("diceThrown":{"player":4,"opponent":3},"monstersSummoned":{"player":2,"opponent":1},)"
              R"("zonesTriggered":2,"caughtByTornadoes":5,"advertisements":{"interstitials":1,"rewarded":0},)"
              R"("bonusDice":null,"bonuses":[]})");
    game.bonusDice = "BonusRare1";
    game.bonuses = {"bear", "hotdog"};
    // The closing brace in the pattern proves that these two fields still end the line once they
    // are filled.
    EXPECT_NE(App::GameLine(game).find(R"("bonusDice":"BonusRare1","bonuses":["bear","hotdog"]})"), std::string::npos);

    App::AutoplaySummary summary;
    // Each Add brings 12.5 seconds, so four make 50.0, the timeout included; the wall time 1.23456
    // is rounded to 1.235.
    for (const char* result : {"Win", "Lose", "Timeout", "Win"}) {
        game.result = result;
        summary.Add(game);
    }
    EXPECT_EQ(App::SummaryLine(summary, 1.23456),
              R"({"games":4,"wins":2,"losses":1,"timeouts":1,"seconds":50.0,"wallSeconds":1.235})");
}

}  // namespace
}  // namespace Orvane::Testing
