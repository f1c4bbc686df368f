/*
 * Plays one throw of a buff die in the real main scene and checks whom it affects, and for how
 * long. The player's die gets the same buff on all its faces, is thrown and followed until it
 * settles; monsters of both sides are then placed around it before it takes effect. The scene's
 * clock is stepped by hand, so each wait is a number of frames or seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/BuffDice.h"
#include "combat/Monster.h"
#include "content/MainScene.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Hand.h"
#include "dice/TrajectoryPreview.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Resources;
using Platform::Vector3;

// The main scene being played, the opponent's throws held back so that only the player's die lands.
class BuffDiceInGameTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
        ASSERT_NE(opponent, nullptr);
        // The opponent throws through scheduled calls, so cancelling them keeps its dice and
        // monsters out of the test. This comes after the state change and a frame of play, when
        // the game has started.
        Platform::Scheduler::For(*opponent)->CancelInvoke(*opponent);
    }
    // The preview's instance is static and outlives the scene, so it is reset once the scene is
    // torn down; otherwise the next test would start with it.
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    // A roster monster standing still at `position`, fighting for `owner`.
    static Monster* Spawn(Dicer* owner, const Vector3& position) {
        auto* original = Resources::Load<Monster>("Monsters/Goblin");
        Monster* monster = Platform::Instantiate(*original, position, Platform::Quaternion::identity(),
                                                 NQBehaviour::GAME->map()->transform());
        // The owner decides which side a monster is on, and with it whether a buff reaches it.
        monster->SetOwner(owner);
        return monster;
    }

    Character* character = nullptr;
    Challenger* opponent = nullptr;
};

TEST_F(BuffDiceInGameTest, AShieldDieThrownFromTheBuffHandShieldsTheFriendsWhereItLands) {
    auto* shield = Resources::Load<Platform::Sprite>("Sprites/Buffs/Shield");
    ASSERT_NE(shield, nullptr);
    Dice* held = character->RightHand()->DiceHeld();
    ASSERT_NE(dynamic_cast<BuffDice*>(held), nullptr);
    // Whichever face ends on top, it is a shield.
    held->UpdateFaces(std::vector<Platform::Sprite*>(held->Faces().size(), shield));
    // The die destroys itself after its effect. The reference then tests false, where the plain
    // pointer would dangle, so the loops and checks below use the reference.
    Platform::Ref<Dice> die = held;

    character->ThrowBuffDice();
    // Both loops share this counter: 60 * 10 = 600 frames for settling and landing together, so a
    // die that never comes to rest fails the test and does not hang it.
    int frames = 0;
    while (die && !die->IsSummoning() && frames++ < 60 * 10) StepFrames(1);
    ASSERT_TRUE(die && die->IsSummoning()) << "the die settles";
    // Friends and an enemy around where it is coming to rest.
    const Vector3 spot = die->transform()->position();
    Monster* near = Spawn(character, {spot.x + 2, 0, spot.z});
    Monster* behind = Spawn(character, {spot.x, 0, spot.z - 3});
    // As far from the die as the first friend, 2 units on the other side, so distance cannot be
    // the reason it gets no shield.
    Monster* enemy = Spawn(opponent, {spot.x - 2, 0, spot.z});
    while (die && !die->HasBeenSummon() && frames++ < 60 * 10) StepFrames(1);
    ASSERT_TRUE(die && die->HasBeenSummon()) << "the die lands";

    for (Monster* friendly : {near, behind}) {
        EXPECT_TRUE(friendly->_hasShield);
        EXPECT_TRUE(friendly->_fxShield->isPlaying());
    }
    EXPECT_FALSE(enemy->_hasShield) << "the other side is never buffed";
    // The effect is spawned once for the die, not once for each shielded friend; two friends would
    // otherwise give two.
    int effects = 0;
    for (int i = 0; i < NQBehaviour::GAME->map()->transform()->childCount(); ++i)
        if (NQBehaviour::GAME->map()->transform()->GetChild(i)->gameObject()->name() == "Shield(Clone)") ++effects;
    EXPECT_EQ(effects, 1);

    StepSeconds(0.6f);
    EXPECT_FALSE(die.IsLive()) << "the die vanishes";
    // 0.6 + 1.5 = 2.1 seconds after the landing, just past the shield's two seconds.
    StepSeconds(1.5f);
    EXPECT_FALSE(near->_hasShield) << "for two seconds";
}

}  // namespace
}  // namespace Orvane::Testing
