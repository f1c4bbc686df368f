/*
 * Checks which monster die an opponent plays with, when its timers throw, and how its death ends
 * the game, by stepping a small live scene. The fixture builds one six-sided template die and
 * gives both dicers a pair of hands, with a copy of that die as the reserve in each hand. A test
 * then chooses the player's faces by difficulty, enters Playing through StartPlaying, and reads
 * the opponent's reserve die back as a list of difficulties. Faces point at sprites of the current
 * catalog, so the catalog has to be set before the player's faces are chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "content/DiceBuilder.h"
#include "dice/Challenger.h"
#include "dice/Clock.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "progression/MonsterDatas.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;

// Records the names its timers invoke, with the game time since the game started.
class RecordingChallenger : public Challenger {
public:
    std::vector<std::pair<std::string, float>> calls;
    float startedAt = 0;

    // The call is noted before the base class runs it, so a timer that fires is listed even when
    // the game state makes the throw do nothing. The times are only meaningful after StartPlaying
    // has set `startedAt`.
    bool CallMethod(std::string_view name) override {
        calls.emplace_back(std::string(name), Platform::Time::time() - startedAt);
        return Challenger::CallMethod(name);
    }
};

constexpr int MONSTERS_PER_DIFFICULTY = 2;

// The player's character and a challenger, each with two hands holding monster dice, over a catalog of two
// monsters of every difficulty 0 to 5 (keys 0, 1, ... in difficulty order).
class ChallengerTest : public GameSceneFixture {
protected:
    // The template comes first because the die in each hand is a copy of it. Both dicers are
    // assembled on an inactive object, which is switched on only once the two hands are in place.
    void SetUp() override {
        GameSceneFixture::SetUp();
        RegisterMaps(1);
        diceTemplate = Content::DiceBuilder::Build<MonsterDice>(6);
        Dice* templateDice = diceTemplate->GetComponent<MonsterDice>();
        BuildServices(1);
        catalog = Create("MonsterDatas")->AddComponent<MonsterDatas>();
        catalog->SetDatas(Records(0));

        GameObject* playerObject = player->gameObject();
        playerObject->SetActive(false);
        GameObject* characterObject = Create("Character", playerObject->transform());
        characterObject->transform()->SetPosition({0, 0, -10});
        character = characterObject->AddComponent<Character>();
        character->SetPrefabs(6, templateDice, templateDice);
        character->SetLeftHand(AddHand(*characterObject, "LeftHand", *templateDice));
        character->SetRightHand(AddHand(*characterObject, "RightHand", *templateDice));
        playerObject->SetActive(true);
        // The player was created before its character, so it did not find it on creation.
        player->character = character;

        GameObject* opponentObject = Create("Challenger");
        opponentObject->SetActive(false);
        // The character stands at z = -10 unturned and the opponent at z = 10 turned by 180
        // degrees, so they face each other across 20 units.
        opponentObject->transform()->SetPosition({0, 0, 10});
        opponentObject->transform()->SetEulerAngles({0, 180, 0});
        challenger = opponentObject->AddComponent<RecordingChallenger>();
        challenger->SetLeftHand(AddHand(*opponentObject, "LeftHand", *templateDice));
        challenger->SetRightHand(AddHand(*opponentObject, "RightHand", *templateDice));
        opponentObject->SetActive(true);
        StepFrames(1);
        ASSERT_EQ(game->state(), Game::States::Home);
    }

    Hand* AddHand(GameObject& dicer, const char* name, const Dice& original) {
        GameObject* object = Create(name, dicer.transform());
        object->AddComponent<Clock>();
        auto* hand = object->AddComponent<Hand>();
        GameObject* parent = Create("DiceParent", object->transform());
        parent->transform()->SetLocalPosition({0, 1, 1});
        // Each hand gets its own copy, so changing the faces of one reserve die leaves the
        // template and the other hands alone. The copy stays inactive because it is a model to
        // make dice from, not a die in play.
        Dice* reserve = Platform::Instantiate(original, parent->transform());
        reserve->gameObject()->SetActive(false);
        hand->SetReserveDice(reserve);
        return hand;
    }

    // Two monsters of each difficulty from `lowestDifficulty` up, keys from `firstKey` on.
    std::vector<MonsterData> Records(int firstKey, int lowestDifficulty = 0) {
        // The records keep raw pointers to the templates and sprites, which the fixture owns.
        // Later calls append to those vectors and never clear them, so an earlier catalog's
        // pointers stay valid; growth moves only the unique_ptrs, not the objects they own.
        std::vector<MonsterData> records;
        for (int difficulty = lowestDifficulty; difficulty < MonsterDatas::DIFFICULTY_COUNT; ++difficulty) {
            for (int i = 0; i < MONSTERS_PER_DIFFICULTY; ++i) {
                const std::string name = "Monster" + std::to_string(difficulty) + "_" + std::to_string(i);
                monsterTemplates.push_back(GameObject::CreateTemplate(name));
                monsterTemplates.back()->AddComponent<Monster>()->DifficultyLevel = difficulty;
                sprites.push_back(std::make_unique<Platform::Sprite>(name, 1, 1, std::vector<uint8_t>(4, 255)));
                MonsterData record;
                // The running size makes the keys consecutive. Records(0) gives difficulty 0 the
                // keys 0 and 1, and difficulty 3 the keys 6 and 7; Records(1) shifts them all by
                // one, which leaves no key 0.
                record.key = firstKey + static_cast<int>(records.size());
                record.sprite = sprites.back().get();
                record.prefab = monsterTemplates.back().get();
                records.push_back(record);
            }
        }
        return records;
    }

    // The first match wins, so of the two monsters of a difficulty this is the one with the lower
    // key. The result is null when the catalog has none of that difficulty.
    Platform::Sprite* SpriteOfDifficulty(int difficulty) const {
        for (const MonsterData& record : catalog->datas())
            if (record.Prefab()->GetComponent<Monster>()->DifficultyLevel == difficulty) return record.Sprite();
        return nullptr;
    }

    // The sprites are looked up in the catalog of the moment, so the faces must be given again
    // after the catalog is replaced.
    void GivePlayerFaces(const std::vector<int>& difficulties) {
        std::vector<Platform::Sprite*> faces;
        for (int difficulty : difficulties) faces.push_back(SpriteOfDifficulty(difficulty));
        character->UpdateDice<MonsterData>(faces);
    }

    // A face whose sprite has no record in the current catalog counts as -1, which keeps it apart
    // from a real monster of difficulty 0.
    std::vector<int> OpponentFaceDifficulties() const {
        std::vector<int> difficulties;
        for (const auto& face : challenger->MonsterDiceReserve()->Faces()) {
            const MonsterData* record = catalog->GetData(face->GetSprite());
            difficulties.push_back(record != nullptr ? record->Prefab()->GetComponent<Monster>()->DifficultyLevel : -1);
        }
        return difficulties;
    }

    // The start time is taken before the state changes, so calls made during the change itself
    // would still get a time of 0 or more.
    void StartPlaying() {
        challenger->startedAt = Platform::Time::time();
        game->SetState(Game::States::Playing);
    }

    std::unique_ptr<GameObject> diceTemplate;
    std::vector<std::unique_ptr<GameObject>> monsterTemplates;
    std::vector<std::unique_ptr<Platform::Sprite>> sprites;
    MonsterDatas* catalog = nullptr;
    Character* character = nullptr;
    RecordingChallenger* challenger = nullptr;
};

// The player's die level is the sum of the difficulties on its faces. Levels up to 2 leave nothing
// to spend, level 4 gives 2 and level 30 gives 21. The hardest face follows the player's own
// hardest face up to 4, so a 5 also gives 4.
TEST(ChallengerBudgetTest, TheBudgetFollowsThePlayersDieLevelAndTheHardestFaceStopsAtFour) {
    const struct {
        int level, budget;
    } budgets[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2}, {8, 5}, {12, 8}, {30, 21}};
    for (const auto& row : budgets) EXPECT_EQ(Challenger::DifficultyBudget(row.level), row.budget) << row.level;
    const struct {
        int playerMaximum, maximum;
    } maxima[] = {{0, 0}, {1, 1}, {3, 3}, {4, 4}, {5, 4}};
    for (const auto& row : maxima)
        EXPECT_EQ(Challenger::MaximumDifficulty(row.playerMaximum), row.maximum) << row.playerMaximum;
}

// The expected budgets come from the face sums: four faces of 2 make level 8, which allows 5, and
// six faces of 5 make level 30, which allows 21. A monster of difficulty 0 costs nothing, so a die
// can be made even on a budget of 0.
TEST_F(ChallengerTest, TheGeneratedDieStaysWithinTheBudgetAndTheHardestDifficulty) {
    const struct {
        std::vector<int> playerFaces;
        int budget, maximum;
    } cases[] = {
        {{0, 0, 0, 0, 0, 0}, 0, 0},
        {{1, 0, 0, 0, 0, 0}, 0, 1},
        {{1, 1, 0, 0, 0, 0}, 0, 1},
        {{2, 2, 2, 2, 0, 0}, 5, 2},
        {{5, 0, 0, 0, 0, 0}, 2, 4},
        {{5, 5, 5, 5, 5, 5}, 21, 4},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE("budget " + std::to_string(row.budget));
        GivePlayerFaces(row.playerFaces);
        int hardestSeen = 0;
        // The faces are drawn at random. The limits must hold in each of the 40 draws, while the
        // hardest allowed difficulty has to turn up in just one of them.
        for (int draw = 0; draw < 40; ++draw) {
            ASSERT_TRUE(challenger->GenerateDiceMonster());
            const std::vector<int> faces = OpponentFaceDifficulties();
            ASSERT_EQ(faces.size(), 6u);
            int total = 0;
            for (int difficulty : faces) {
                ASSERT_GE(difficulty, 0) << "every face shows a catalog monster";
                EXPECT_LE(difficulty, row.maximum);
                hardestSeen = std::max(hardestSeen, difficulty);
                total += difficulty;
            }
            EXPECT_LE(total, row.budget);
            EXPECT_EQ(challenger->MonsterDiceHeld()->Faces()[0]->GetSprite(),
                      challenger->MonsterDiceReserve()->Faces()[0]->GetSprite())
                << "the held die is made from the new faces";
        }
        // A single face can't cost more than the whole budget. One 5 among zeros allows difficulty
        // 4 but a budget of 2, so the hardest face seen is 2.
        EXPECT_EQ(hardestSeen, std::min(row.maximum, row.budget)) << "the draw reaches the hardest allowed";
    }
}

// Two games are played with the same player faces. The first catalog has a monster with key 0, so
// a die is generated; the second starts at key 1, so the opponent gets the player's die instead.
TEST_F(ChallengerTest, PlayingGeneratesTheMonsterDieOrCopiesThePlayersWithoutAMonsterZero) {
    GivePlayerFaces({4, 4, 4, 4, 4, 4});
    StartPlaying();
    int total = 0;
    for (int difficulty : OpponentFaceDifficulties()) total += difficulty;
    // Six faces of 4 make a player's die of level 24.
    EXPECT_LE(total, Challenger::DifficultyBudget(24));
    EXPECT_NE(challenger->MonsterDiceReserve()->Faces()[0]->GetSprite(), SpriteOfDifficulty(4));

    game->SetState(Game::States::Lose);
    game->SetState(Game::States::Home);
    // The new catalog has new sprites, so the player's old faces would no longer match any record
    // and are set again before the second game.
    catalog->SetDatas(Records(1));
    GivePlayerFaces({4, 4, 4, 4, 4, 4});
    StartPlaying();
    for (const auto& face : challenger->MonsterDiceReserve()->Faces())
        EXPECT_EQ(face->GetSprite(), SpriteOfDifficulty(4)) << "the player's own die";
}

TEST_F(ChallengerTest, WhenNoMonsterFitsTheBudgetTheOpponentPlaysWithThePlayersDie) {
    // Key 0 exists here but belongs to a monster of difficulty 1, so the missing key is not what
    // stops the generation. Six faces of at least 1 cost 6 or more, and the player's level of 6
    // allows only 3.
    catalog->SetDatas(Records(0, 1));
    GivePlayerFaces({1, 1, 1, 1, 1, 1});
    // The faces are compared as a whole, because a failed generation must not leave the die half
    // changed.
    const std::vector<int> before = OpponentFaceDifficulties();
    EXPECT_FALSE(challenger->GenerateDiceMonster()) << "a budget of 3 with no monster of difficulty 0";
    EXPECT_EQ(OpponentFaceDifficulties(), before) << "nothing changed";
    StartPlaying();
    for (const auto& face : challenger->MonsterDiceReserve()->Faces())
        EXPECT_EQ(face->GetSprite(), SpriteOfDifficulty(1));
}

TEST_F(ChallengerTest, TheTimersThrowFirstAfterTheirDelaysThenEveryPeriodAndNotOutsidePlaying) {
    challenger->SetTimePerThrow(9);
    challenger->SetTimeBetweenDices(3);
    StepSeconds(5);
    EXPECT_TRUE(challenger->calls.empty()) << "idle until the game starts";
    StartPlaying();
    Dice* firstMonsterDie = challenger->MonsterDiceHeld();
    // The first monster throw comes at 1 s and the first buff throw 3 s later, at 4 s; both then
    // repeat every 9 s. That puts six calls within 23 s, and the seventh would come at 28 s.
    StepSeconds(23);
    const struct {
        const char* name;
        float at;
    } expected[] = {{"ThrowMonsterDiceRandom", 1},  {"ThrowBuffDiceRandom", 4},  {"ThrowMonsterDiceRandom", 10},
                    {"ThrowBuffDiceRandom", 13}, {"ThrowMonsterDiceRandom", 19}, {"ThrowBuffDiceRandom", 22}};
    ASSERT_EQ(challenger->calls.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(challenger->calls[i].first, expected[i].name) << i;
        // Timers can fire only when a frame is stepped, so a call may come a little after its
        // nominal time.
        EXPECT_NEAR(challenger->calls[i].second, expected[i].at, 2 * FRAME) << i;
    }
    EXPECT_NE(challenger->MonsterDiceHeld(), firstMonsterDie) << "the throws really left the hand";

    // The hand refills before the next timer at 28 s; the game ends first.
    const auto refilled = [&] { return challenger->MonsterDiceHeld() != nullptr; };
    // The wait is bounded, so a hand that stays empty ends in the null check below instead of an
    // endless loop.
    for (int frame = 0; frame < 300 && !refilled(); ++frame) StepFrames(1);
    Dice* held = challenger->MonsterDiceHeld();
    ASSERT_NE(held, nullptr);
    ASSERT_LT(Platform::Time::time() - challenger->startedAt, 28);
    game->SetState(Game::States::Lose);
    const size_t callsBefore = challenger->calls.size();
    // Ten seconds are longer than the 9 s period, so at least one more timer call falls in this
    // span whatever moment the game ended.
    StepSeconds(10);
    EXPECT_GT(challenger->calls.size(), callsBefore) << "the timers keep running after the game";
    EXPECT_EQ(challenger->MonsterDiceHeld(), held) << "a timer firing outside Playing throws nothing";
    EXPECT_FALSE(held->IsActive());
}

// Both cases run in one scene, so each restores the opponent's hp before it starts and goes back
// to Home when it is done.
TEST_F(ChallengerTest, ItsDeathWinsAQuarterSecondLaterUnlessTheGameEndedMeanwhile) {
    const struct {
        bool playerLosesMeanwhile;
        Game::States expected;
    } cases[] = {{false, Game::States::Win}, {true, Game::States::Lose}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.playerLosesMeanwhile ? "lost meanwhile" : "still playing");
        challenger->hp = 3;
        StartPlaying();
        challenger->TakeDamage(3);
        EXPECT_EQ(challenger->hp, 0);
        // The state is checked three frames before the delay ends and again three frames after it,
        // which allows for the win arriving on a frame boundary.
        StepSeconds(Challenger::WIN_DELAY - 3 * FRAME);
        EXPECT_EQ(game->state(), Game::States::Playing);
        // The win is already pending at this point. It must notice that the game has ended and
        // leave Lose as it is.
        if (row.playerLosesMeanwhile) game->SetState(Game::States::Lose);
        StepSeconds(6 * FRAME);
        EXPECT_EQ(game->state(), row.expected);
        game->SetState(Game::States::Home);
        StepFrames(1);
    }
}

}  // namespace
}  // namespace Orvane::Testing
