/*
 * Checks which enemy a monster picks as its target and when it picks again. Candidates from the
 * two sides are placed around a chooser at the origin, a frame is stepped so that it makes its
 * first choice, and the behaviour's target is compared by transform. Later tests change the field
 * and then call Aggro, deal damage or step frames to get a new choice. The last two cover the
 * times when choosing stops: a showing advertisement and a win.
 */
#include <gtest/gtest.h>

#include "combat/CombatFixture.h"

#include "combat/AgentController.h"
#include "platform/scene/Object.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// Who stands around the chooser, and which of them it must pick.
enum class Side { Friend, Enemy };
enum class Kind { Monster, Dicer, Decoy };

// The side is seen from the chooser, so an Enemy of the opponent's monster belongs to the player.
// The distance may be negative, which puts two candidates equally far away on opposite sides.
struct Candidate {
    Kind kind;
    Side side;
    float distance;  // along x from the chooser at the origin
};

struct TargetCase {
    const char* name;
    Side chooser;  // Friend: the player's monster; Enemy: the opponent's
    std::vector<Candidate> candidates;
    int expected;  // index into candidates
};

// Also the fixture of the plain TEST_F tests below. Those have no parameter, so they must not call
// GetParam.
class TargetChoiceTest : public CombatFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetChoiceTest, ChoosesTheClosestEnemyWithTheOpponentsPriorityRange) {
    BuildSides();
    const TargetCase& c = GetParam();
    Dicer* chooserOwner = c.chooser == Side::Friend ? static_cast<Dicer*>(character) : opponent;
    std::vector<Platform::Transform*> placed;
    for (const Candidate& candidate : c.candidates) {
        // Turns the chooser's view into an owner: for an opponent's chooser, an Enemy candidate
        // gives false == false, which is true, so it goes to the character.
        const bool playerSide = (candidate.side == Side::Friend) == (c.chooser == Side::Friend);
        Dicer* owner = playerSide ? static_cast<Dicer*>(character) : opponent;
        const Vector3 at{candidate.distance, 0, 0};
        switch (candidate.kind) {
            case Kind::Monster: placed.push_back(MakeMonster(owner, at)->transform()); break;
            case Kind::Dicer: Place(owner, at); placed.push_back(owner->transform()); break;
            case Kind::Decoy:
                // Only the player's side has a decoy.
                ASSERT_TRUE(playerSide);
                Place(decoy, at);
                placed.push_back(decoy->transform());
                break;
        }
    }
    Monster* chooser = MakeMonster(chooserOwner, Vector3::zero());
    StepFrames(1);
    // placed follows the order of the candidates, so the expected index finds the right transform
    // whatever its kind.
    EXPECT_EQ(Behaviour(chooser)->target(), placed[static_cast<size_t>(c.expected)]);
}

// For the opponent, a player's monster up to and including 10 away wins over a nearer decoy at 3,
// while at 11 the decoy wins. The player's monster has no such preference and takes the nearest, 3
// before 9. On equal distance the first monster in the scene is kept, and a monster at 5 is kept
// over a dicer at 5 even when the dicer is listed first.
INSTANTIATE_TEST_SUITE_P(
    Cases, TargetChoiceTest,
    ::testing::Values(
        TargetCase{"OpponentPrefersMonsterWithinPriorityRange",
                   Side::Enemy, {{Kind::Monster, Side::Enemy, 9}, {Kind::Decoy, Side::Enemy, 3}}, 0},
        TargetCase{"OpponentPrefersMonsterAtExactlyPriorityRange",
                   Side::Enemy, {{Kind::Monster, Side::Enemy, 10}, {Kind::Decoy, Side::Enemy, 3}}, 0},
        TargetCase{"OpponentTakesDecoyBeyondPriorityRange",
                   Side::Enemy, {{Kind::Monster, Side::Enemy, 11}, {Kind::Decoy, Side::Enemy, 3}}, 1},
        TargetCase{"OpponentTakesCharacterBeyondPriorityRange",
                   Side::Enemy, {{Kind::Monster, Side::Enemy, 11}, {Kind::Dicer, Side::Enemy, 4}}, 1},
        TargetCase{"PlayerTakesNearerDicerOverMonster",
                   Side::Friend, {{Kind::Monster, Side::Enemy, 9}, {Kind::Dicer, Side::Enemy, 3}}, 1},
        TargetCase{"PlayerTakesNearerMonsterOverDicer",
                   Side::Friend, {{Kind::Dicer, Side::Enemy, 3}, {Kind::Monster, Side::Enemy, 2}}, 1},
        TargetCase{"NeverOwnSideNorOwnDecoy",
                   Side::Friend,
                   {{Kind::Monster, Side::Friend, 1}, {Kind::Dicer, Side::Friend, 1.5f},
                    {Kind::Decoy, Side::Friend, 2}, {Kind::Monster, Side::Enemy, 20}},
                   3},
        TargetCase{"TieGoesToSceneOrder",
                   Side::Friend, {{Kind::Monster, Side::Enemy, 4}, {Kind::Monster, Side::Enemy, -4}}, 0},
        TargetCase{"TieBetweenMonsterAndDicerKeepsTheMonster",
                   Side::Friend, {{Kind::Dicer, Side::Enemy, 5}, {Kind::Monster, Side::Enemy, -5}}, 1}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(TargetChoiceTest, OpponentWithNoPlayerMonsterFallsBackToTheNearestOfCharacterAndDecoy) {
    BuildSides();
    Place(character, {0, 0, 15});
    Place(decoy, {0, 0, 6});
    Monster* chooser = MakeMonster(opponent, Vector3::zero());
    StepFrames(1);
    // With no monster to prefer, plain distance decides: the decoy at 6 beats the character at 15.
    EXPECT_EQ(Behaviour(chooser)->target(), decoy->transform());
}

TEST_F(TargetChoiceTest, MonstersStillGrowingInAreCandidates) {
    BuildSides();
    Monster* growing = MakeMonster(opponent, {3, 0, 0}, {}, false);
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    EXPECT_EQ(Behaviour(chooser)->target(), growing->transform());
}

TEST_F(TargetChoiceTest, MonstersUnderTheMapCountAndMonstersOnInactiveObjectsDoNot) {
    BuildSides();
    Platform::GameObject* map = Create("Map");
    Platform::GameObject* hidden = Create("Hidden");
    Monster* underMap = MakeMonster(opponent, {5, 0, 0});
    underMap->transform()->SetParent(map->transform());
    Monster* inactive = MakeMonster(opponent, {1, 0, 0});
    inactive->transform()->SetParent(hidden->transform());
    // The hidden monster is nearest at 1, yet switching off its parent takes it out of the choice,
    // which leaves the one at 5.
    hidden->SetActive(false);
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    EXPECT_EQ(Behaviour(chooser)->target(), underMap->transform());
}

// The scene's order decides a tie, not the order the monsters were made in.
TEST_F(TargetChoiceTest, TieGoesToTheEarlierInSceneOrderWhateverOrderTheyWereMadeIn) {
    BuildSides();
    MakeMonster(opponent, {4, 0, 0});
    Monster* madeLater = MakeMonster(opponent, {-4, 0, 0});
    // Both stand 4 away. Moving the later one to the front of its siblings reverses the scene
    // order without changing the order of creation.
    madeLater->transform()->SetAsFirstSibling();
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    EXPECT_EQ(Behaviour(chooser)->target(), madeLater->transform());
}

// Each choice sees the fight as it stands then: who moved, who changed sides, who left the field since the last one.
TEST_F(TargetChoiceTest, EachChoiceSeesMovesSideChangesAndDeactivationsSinceTheLastOne) {
    BuildSides();
    Monster* near = MakeMonster(opponent, {2, 0, 0});
    Monster* far = MakeMonster(opponent, {5, 0, 0});
    Monster* farther = MakeMonster(opponent, {7, 0, 0});
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    AMonsterBehaviour* behaviour = Behaviour(chooser);
    ASSERT_EQ(behaviour->target(), near->transform());

    // From here Aggro chooses again at once, with no frame stepped. The nearest enemy is at 5 once
    // near stands at 9, then at 7 when far changes sides, and finally at 9 when farther is
    // switched off.
    Place(near, {9, 0, 0});
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), far->transform()) << "after a move";
    far->SetOwner(character);
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), farther->transform()) << "after a change of side";
    farther->gameObject()->SetActive(false);
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), near->transform()) << "after a deactivation";
}

// A monster moves with whatever carries it: its carrier turning or growing moves it as much as a step of its own.
TEST_F(TargetChoiceTest, EachChoiceSeesAMonsterMovedByItsCarrierTurningOrGrowing) {
    BuildSides();
    Platform::GameObject* carrier = Create("Carrier");
    carrier->transform()->SetPosition({3, 0, 0});
    Monster* carried = MakeMonster(opponent, {2, 0, 0});
    // Taking the carrier as parent keeps the monster at x 2, which is 1 short of the carrier at 3.
    // A half turn then puts it at 3 + 1 = 4 and a scale of 8 at 3 - 8 = -5, both farther than the
    // other monster at 3.5.
    carried->transform()->SetParent(carrier->transform());
    Monster* other = MakeMonster(opponent, {3.5f, 0, 0});
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    AMonsterBehaviour* behaviour = Behaviour(chooser);
    ASSERT_EQ(behaviour->target(), carried->transform());

    carrier->transform()->SetRotation(Platform::Quaternion::Euler(0, 180, 0));
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), other->transform()) << "after its carrier turned it 4 away";
    carrier->transform()->SetRotation(Platform::Quaternion::identity());
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), carried->transform()) << "after its carrier turned back";
    carrier->transform()->SetLocalScale({8, 8, 8});
    behaviour->Aggro();
    EXPECT_EQ(behaviour->target(), other->transform()) << "after its carrier grew and put it 5 away";
}

TEST_F(TargetChoiceTest, DestroyedTargetIsReplacedNextFrameAndWithNoEnemyLeftTheMonsterStands) {
    BuildSides();
    Monster* first = MakeMonster(opponent, {2, 0, 0});
    Monster* second = MakeMonster(opponent, {4, 0, 0});
    Monster* chooser = MakeMonster(character, Vector3::zero());
    StepFrames(1);
    ASSERT_EQ(Behaviour(chooser)->target(), first->transform());

    Platform::Object::Destroy(first->gameObject());
    StepFrames(2);
    EXPECT_EQ(Behaviour(chooser)->target(), second->transform());

    Platform::Object::Destroy(second->gameObject());
    // The opponent itself is a target too, so it must go as well before the choice comes up empty.
    Platform::Object::Destroy(opponent->gameObject());
    StepFrames(2);
    EXPECT_EQ(Behaviour(chooser)->target(), nullptr);
}

TEST_F(TargetChoiceTest, DamageMakesTheMonsterChooseAgain) {
    BuildSides();
    Monster* far = MakeMonster(opponent, {6, 0, 0});
    Monster* chooser = MakeMonster(character, Vector3::zero(), {.range = 1});
    StepFrames(1);
    ASSERT_EQ(Behaviour(chooser)->target(), far->transform());
    Monster* near = MakeMonster(opponent, {2, 0, 0});
    // A shield absorbs the damage but the monster still turns to the nearer enemy.
    chooser->_hasShield = true;
    // The hit alone must cause the new choice: near was made after the last frame, and no frame
    // follows.
    chooser->TakeDamage(1);
    EXPECT_EQ(chooser->hp, 3);
    EXPECT_EQ(Behaviour(chooser)->target(), near->transform());
}

TEST_F(TargetChoiceTest, WhileAnAdvertisementShowsMonstersNeitherChooseNorAttack) {
    BuildSides();
    Monster* enemy = MakeMonster(opponent, {4, 0, 0}, {.hp = 5});
    // With a range of 2.5 the first enemy at 4 is out of reach, while the one made later at 2 is
    // within it.
    Monster* chooser = MakeMonster(character, Vector3::zero(), {.range = 2.5f});
    StepFrames(1);
    ASSERT_EQ(Behaviour(chooser)->target(), enemy->transform());
    ShowAdvertisement();
    Platform::Object::Destroy(enemy->gameObject());
    Monster* next = MakeMonster(opponent, {2, 0, 0}, {.hp = 5});
    StepFrames(30);
    EXPECT_EQ(Behaviour(chooser)->target(), nullptr);
    // canAttack still being true shows that no attack was started in those 30 frames; after
    // closing, false shows that one was.
    EXPECT_TRUE(chooser->canAttack);

    CloseAdvertisement();
    StepFrames(2);
    EXPECT_EQ(Behaviour(chooser)->target(), next->transform());
    EXPECT_FALSE(chooser->canAttack);
}

TEST_F(TargetChoiceTest, WinMakesEveryActiveMonsterCelebrate) {
    BuildSides();
    Monster* mine = MakeMonster(character, Vector3::zero());
    Monster* theirs = MakeMonster(opponent, {30, 0, 0});
    // Still growing in, so it is not active when the win comes and keeps its behaviour enabled.
    Monster* growing = MakeMonster(opponent, {-30, 0, 0}, {}, false);
    StepFrames(1);
    game->SetState(Game::States::Win);
    StepFrames(1);
    for (Monster* monster : {mine, theirs}) {
        EXPECT_FALSE(monster->isActive());
        EXPECT_FALSE(Behaviour(monster)->enabled());
    }
    EXPECT_TRUE(Behaviour(growing)->enabled());
}

}  // namespace
}  // namespace Orvane::Testing
