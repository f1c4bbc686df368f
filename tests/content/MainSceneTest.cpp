/*
 * Builds the main scene and checks what stands in it: the dice resources, the character with its
 * two hands, the decoy, the overlay and the reward for a kill. The fixture starts the ad services,
 * builds the scene, steps one frame and only then takes the character from the player's behaviour.
 * The last test works without that fixture: it builds a fresh scene for each faulty settings text
 * and reads the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "combat/DiceOnKillBonus.h"
#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "content/GameOverlay.h"
#include "content/MainScene.h"
#include "dice/Character.h"
#include "dice/Clock.h"
#include "dice/DiceDataAsset.h"
#include "dice/Face.h"
#include "dice/Hand.h"
#include "platform/render/Camera.h"
#include "platform/resources/TextAsset.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/BuffDatas.h"
#include "progression/MonsterDatas.h"
#include "support/AdServices.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Content {
namespace {

// The main scene built and past its first frame, with the player's character found through the scene services.
class MainSceneTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Testing::AdServices::Start(data.path());
        ASSERT_TRUE(MainScene::Build());
        StepFrames(1);
        ASSERT_TRUE(NQBehaviour::PLAYER);
        character = NQBehaviour::PLAYER->character.Get();
        // A fatal failure here keeps the test body from running, so the tests use character
        // without checking it.
        ASSERT_NE(character, nullptr);
    }

    // In the result z is positive in front of the camera and y is small near the bottom of the
    // screen; the bounds tested below depend on both.
    static Platform::Vector3 OnScreen(const Platform::Vector3& point) {
        return Platform::Scene::Active()->FindObjectOfType<Platform::Camera>()->WorldToScreenPoint(point);
    }

    Character* character = nullptr;
};

TEST_F(MainSceneTest, BuildsTheCatalogsAndAMonsterDieOfEveryTypeShowingMonstersOfTheCatalog) {
    MonsterDatas* monsters = Platform::Scene::Active()->FindObjectOfType<MonsterDatas>();
    ASSERT_NE(monsters, nullptr);
    EXPECT_NE(Platform::Scene::Active()->FindObjectOfType<BuffDatas>(), nullptr);
    for (int faces : {2, 4, 6, 8, 10, 12}) {
        SCOPED_TRACE(faces);
        // The name is put together from the number of faces, as in Dice/D6Monster, so the resource
        // names and this list must stay in step.
        auto* dice = Platform::Resources::Load<MonsterDice>("Dice/D" + std::to_string(faces) + "Monster");
        ASSERT_NE(dice, nullptr);
        ASSERT_EQ(dice->Faces().size(), static_cast<size_t>(faces));
        for (const auto& face : dice->Faces()) {
            ASSERT_TRUE(face);
            EXPECT_NE(monsters->GetData(face->GetSprite()), nullptr) << "every face names a catalog monster";
        }
    }
    EXPECT_EQ(NQBehaviour::GAME->state(), Game::States::Home);
}

TEST_F(MainSceneTest, ThePlayersCharacterHoldsAMonsterDieLeftAndABuffDieRight) {
    EXPECT_EQ(character->transform()->parent(), NQBehaviour::PLAYER->transform());
    for (int faces : {2, 4, 6, 8}) {
        // Compared by pointer: the character must hand out the loaded resource itself, not a copy.
        EXPECT_EQ(character->GetPrefabDiceMonster(faces),
                  Platform::Resources::Load<MonsterDice>("Dice/D" + std::to_string(faces) + "Monster"))
            << faces;
    }
    EXPECT_EQ(character->FacesNumber(), 6);

    struct Case {
        Hand* hand;
        const char* faces;
    };
    const Case cases[] = {{character->LeftHand(), "DiceData/D6Monster"}, {character->RightHand(), "DiceData/D6Buff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faces);
        ASSERT_NE(c.hand, nullptr);
        EXPECT_NE(c.hand->GetComponent<Clock>(), nullptr) << "the clock sits on the hand's object";
        EXPECT_EQ(c.hand->NbDicesStacked(), 1);
        Dice* held = c.hand->DiceHeld();
        ASSERT_NE(held, nullptr);
        EXPECT_TRUE(held->gameObject()->activeInHierarchy());
        EXPECT_EQ(held->Owner(), character);
        // The customization screen paints the starting faces of the die's face set.
        const auto* faceSet = Platform::Resources::Load<DiceDataAsset>(c.faces);
        ASSERT_NE(faceSet, nullptr);
        ASSERT_EQ(held->Faces().size(), faceSet->GetArraySprites().size());
        // Compared by index, so the order of the sprites counts as well; the size check above
        // keeps both lookups in range.
        for (size_t k = 0; k < held->Faces().size(); ++k)
            EXPECT_EQ(held->Faces()[k]->GetSprite(), faceSet->GetArraySprites()[k]) << "face " << k;
        ASSERT_NE(c.hand->ReserveDice(), nullptr);
        EXPECT_FALSE(c.hand->ReserveDice()->gameObject()->activeSelf()) << "the reserve die stays hidden";
    }
    EXPECT_NE(character->MonsterDiceHeld(), nullptr);
}

TEST_F(MainSceneTest, TheHeldDiceShowInTheBottomBandAndTheSideStandsInTheArena) {
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    const Platform::Vector3 left = OnScreen(character->LeftHand()->DiceHeld()->transform()->position());
    const Platform::Vector3 right = OnScreen(character->RightHand()->DiceHeld()->transform()->position());
    // The bounds are shares of the screen, so they follow its size: on a height of 1000 the dice
    // must lie between 30 and 220.
    for (const Platform::Vector3& die : {left, right}) {
        EXPECT_GT(die.z, 0) << "in front of the camera";
        EXPECT_GT(die.x, 0.05f * width);
        EXPECT_LT(die.x, 0.95f * width);
        EXPECT_GT(die.y, 0.03f * height);
        EXPECT_LT(die.y, 0.22f * height);
    }
    EXPECT_LT(left.x, width / 2) << "the monster hand is the left one";
    EXPECT_GT(right.x, width / 2);
    // The second die of a stack still shows.
    const Platform::Vector3 next = OnScreen(character->LeftHand()->GetNextDicePosition());
    EXPECT_GT(next.y, left.y);
    EXPECT_LT(next.y, 0.5f * height);

    for (const Platform::Transform* side : {character->transform(), character->_dummy->transform()}) {
        const Platform::Vector3 point = OnScreen(side->position());
        EXPECT_GT(point.y, 0.12f * height) << side->gameObject()->name() << " stands in view, between the hands";
        EXPECT_GT(point.x, 0);
        EXPECT_LT(point.x, width);
    }
}

TEST_F(MainSceneTest, TheDecoyIsAnotherDicerWhoseDeathLosesTheGame) {
    Dicer* dummy = character->_dummy.Get();
    ASSERT_NE(dummy, nullptr);
    EXPECT_NE(dummy, static_cast<Dicer*>(character));
    EXPECT_GT(dummy->hp, 0);
    EXPECT_EQ(dummy->maxHp(), dummy->hp);
    NQBehaviour::GAME->SetState(Game::States::Playing);
    StepFrames(1);
    // Exactly the remaining hit points, so one blow is enough. The state is read without another
    // frame, so the loss must follow inside the call.
    dummy->TakeDamage(dummy->hp);
    EXPECT_EQ(NQBehaviour::GAME->state(), Game::States::Lose);
}

TEST_F(MainSceneTest, TheOverlayShowsTheLevelAndEachHandsClock) {
    auto* overlay = Platform::Scene::Active()->FindObjectOfType<GameOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->LevelLabel(), nullptr);
    EXPECT_EQ(overlay->LevelLabel()->text(), "LEVEL 1");

    Game* game = NQBehaviour::GAME.Get();
    game->SetState(Game::States::Playing);
    Platform::Transform* root = overlay->transform();
    struct Case {
        const char* fill;
        Hand* hand;
        float period;
    };
    // Different periods tell the two clocks apart: after 60 frames, one second, the fills must be
    // near 1/2 = 0.5 and 1/4 = 0.25, and the tolerance of 0.05 is too small to take one for the
    // other.
    const Case cases[] = {{"MonsterClock/Fill", character->LeftHand(), 2},
                          {"BuffClock/Fill", character->RightHand(), 4}};
    for (const Case& c : cases) c.hand->GetComponent<Clock>()->SetTime(c.period, true);
    StepFrames(60);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        Platform::Transform* fill = root->Find(c.fill);
        ASSERT_NE(fill, nullptr);
        auto* image = fill->GetComponent<Platform::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->type, Platform::Image::Type::Filled);
        EXPECT_EQ(image->fillMethod, Platform::Image::FillMethod::Radial360);
        EXPECT_NEAR(image->fillAmount(), 1.0f / c.period, 0.05f) << "a second of the clock's period";
    }

    game->Win();
    game->SetState(Game::States::Home);
    // The label is read right after the state change, so it must be updated by the change itself
    // and not in a later frame.
    EXPECT_EQ(overlay->LevelLabel()->text(), "LEVEL 2") << "the level won moves the label on at home";
}

}  // namespace
}  // namespace Orvane::Content

namespace Orvane::Content {
namespace {

TEST_F(MainSceneTest, AnEnemyMonsterKilledWhileTheStackIsShortSendsARewardDieFlyingToTheHand) {
    Platform::Ref<Dicer> enemy = Create("Enemy")->AddComponent<Dicer>();
    auto* goblin = Platform::Resources::Load<Monster>("Monsters/Goblin");
    ASSERT_NE(goblin, nullptr);
    Monster* monster = Platform::Instantiate(*goblin, Platform::Vector3{0, 0, 2}, Platform::Quaternion::identity(),
                                             NQBehaviour::GAME->map()->transform());
    monster->SetOwner(enemy.Get());
    StepFrames(1);
    // One blow has to kill it for the reward to come; a goblin with more than 1000 hit points
    // would break the test.
    monster->TakeDamage(1000);
    StepFrames(2);
    EXPECT_EQ(Platform::Scene::Active()->FindObjectsOfType<DiceOnKillBonus>().size(), 1u);
    // The hand must know of the die while it is still on its way, at the same time as the one
    // bonus object exists in the scene.
    EXPECT_TRUE(character->LeftHand()->IsBonusDiceTraveling());
}

// Values of the wrong type used to escape as an uncaught exception and abort the game; each is now named with what
// it must be, and the built-in value takes its place.
TEST(MainSceneValuesTest, ValuesOfTheWrongTypeFallBackToTheBuiltInOnesWithTheFieldNamed) {
    Testing::TemporaryDirectory data;
    // No fixture opens the preferences here, so the test does it itself on a temporary folder and
    // closes them at the end, before the folder object goes.
    Platform::Preferences::Shared().Open(data.path());
    // Each row pairs a settings text with one complaint it must cause; a row may hold more faults
    // than the one checked, as the second does with "up" among its coordinates. The 1e20 and 1e300
    // rows hold numbers far beyond an int, where a plain C++ conversion is undefined, so the range
    // has to be tested on the number as read.
    const struct {
        const char* settings;
        const char* complaint;
    } cases[] = {
        {R"({"camera": 5})", R"("camera" must be an object, not 5)"},
        {R"({"camera": {"fieldOfView": 500, "position": [0, "up", 0]}})",
         R"("camera.fieldOfView" must be a number from 1 to 179, not 500)"},
        {R"({"levels": "x"})", R"("levels" must be an object, not "x")"},
        {R"({"levels": {"ignoreFirstMapRandom": 1e20}})",
         R"("levels.ignoreFirstMapRandom" must be a whole number from 0 to 11)"},
        {R"({"player": []})", R"("player" must be an object, not a JSON array)"},
        {R"({"player": {"dummy": 3, "leftHand": {}}})", R"("player.dummy" must be an object, not 3)"},
        {R"({"overlay": null, "sun": {"intensity": "bright"}})",
         R"("sun.intensity" must be a number from 0 to 100, not "bright")"},
        {R"({"menus": {"home": 5, "palette": {"dim": "red"}}})", R"("menus.home" must be an object, not 5)"},
        {R"({"menus": {"result": {"title": {"fontSize": 1e300}}}})",
         R"("menus.result.title.fontSize" must be a whole number from 8 to 400)"},
        {"[1]", "the file is not a JSON object; the built-in value is used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // Declared outside the inner block, so it outlives the scene and can be read after the
        // scene is gone.
        Platform::LogCapture log;
        {
            Platform::Scene scene;
            // The resources outlive a scene, so they are emptied to keep the settings of the
            // previous row out.
            Platform::Resources::Clear();
            Platform::Resources::AddAsset("MainScene", std::make_unique<Platform::TextAsset>("MainScene", c.settings));
            // A wrong value is not a failure of the build: it must still return true and bring the
            // game to Home.
            EXPECT_TRUE(MainScene::Build());
            scene.Step(1.0f / 60);
            EXPECT_EQ(NQBehaviour::GAME->state(), Game::States::Home);
        }
        EXPECT_TRUE(log.Contains(std::string("resources/MainScene.json: ") + c.complaint));
        EXPECT_TRUE(log.Contains("the built-in value is used"));
    }
    Platform::Resources::Clear();
    Platform::Preferences::Shared().Close();
}

}  // namespace
}  // namespace Orvane::Content
