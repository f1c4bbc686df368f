#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/PlayerBot.h"
#include "content/MainScene.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/Inputs.h"
#include "dice/TrajectoryPreview.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using App::PlayerBot;

// The main scene being played by the bot; its only way in is the scene's pointer queue.
class PlayerBotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        bot = Create("PlayerBot")->AddComponent<PlayerBot>();
        StepFrames(1);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        NQBehaviour::GAME->SetState(Game::States::Playing);
    }
    void TearDown() override {
        Inputs::OnRelease.Remove(_releaseListener);
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    Game::States State() const { return NQBehaviour::GAME->state(); }
    void Replay() {
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
    }

    // Frames in which the player's hands threw, and in which a touch ended, over `seconds` of play.
    struct Record {
        std::vector<int64_t> throws;
        std::vector<int64_t> releases;
    };
    Record Play(float seconds) {
        Record record;
        _releaseListener = Inputs::OnRelease.Add(
            [&record](Platform::PanGestureRecognizer&) { record.releases.push_back(Platform::Time::frameCount()); });
        for (Hand* hand : {character->LeftHand(), character->RightHand()})
            hand->OnThrow.Add([&record] { record.throws.push_back(Platform::Time::frameCount()); });
        StepSeconds(seconds);
        Inputs::OnRelease.Remove(_releaseListener);
        for (Hand* hand : {character->LeftHand(), character->RightHand()}) hand->OnThrow.RemoveAll();
        return record;
    }

    PlayerBot* bot = nullptr;
    Character* character = nullptr;

private:
    Platform::ListenerId _releaseListener = 0;
};

TEST_F(PlayerBotTest, EveryThrowIsTheReleaseOfAnAimingTouchOnTheScreen) {
    const Record record = Play(6);
    ASSERT_GE(record.throws.size(), 2u) << "both hands start with a die";
    for (int64_t frame : record.throws)
        EXPECT_NE(std::find(record.releases.begin(), record.releases.end(), frame), record.releases.end())
            << "a throw in frame " << frame << " without a touch ending in it";
    EXPECT_GE(bot->throwsAttempted(), static_cast<int>(record.throws.size()));
}

TEST_F(PlayerBotTest, WithThePlayerNotTakingTouchesTheBotThrowsNothing) {
    Inputs::OnTouch.Remove(NQBehaviour::PLAYER.Get(), &Player::SetControl);
    const Record record = Play(6);
    EXPECT_GT(bot->throwsAttempted(), 1) << "the bot kept trying";
    EXPECT_FALSE(record.releases.empty());
    EXPECT_TRUE(record.throws.empty());
    EXPECT_FALSE(character->LeftHand()->DiceHeld()->IsActive());
    EXPECT_FALSE(character->RightHand()->DiceHeld()->IsActive());
}

TEST_F(PlayerBotTest, AFingerDownWhenTheGameEndsIsLiftedAndTheNextGameIsPlayed) {
    for (int frame = 0; frame < 600 && !bot->pressing(); ++frame) StepFrames(1);
    ASSERT_TRUE(bot->pressing());
    NQBehaviour::GAME->Lose();
    StepFrames(2);
    EXPECT_FALSE(bot->pressing());
    const Platform::PanGestureRecognizer* pan = Platform::Scene::Active()->FindObjectOfType<Inputs>()->Pan();
    ASSERT_NE(pan, nullptr);
    EXPECT_FALSE(pan->IsActive()) << "the pan still follows the finger";

    Replay();
    // Long enough for a throw whatever turns the bot's first gestures happen to be.
    const Record record = Play(6);
    EXPECT_FALSE(record.throws.empty()) << "the next game's touches reach the player";
}

TEST_F(PlayerBotTest, TurnsKeepTheCharacterFacingTheArenaWithTheHandsOnTheScreen) {
    int games = 0;
    float widest = 0;
    // Three games, however long they last.
    for (int frame = 0; frame < 60 * 600 && games <= 2; ++frame) {
        StepFrames(1);
        if (State() != Game::States::Playing) {
            Replay();
            ++games;
        }
        const Platform::Vector3 angles = character->transform()->localEulerAngles();
        widest = std::max(widest, std::abs(Platform::Mathf::DeltaAngle(0, angles.y)));
        ASSERT_NEAR(Platform::Mathf::DeltaAngle(0, angles.x), 0, 1e-3f) << "pitched";
    }
    EXPECT_GT(bot->turnsAttempted(), 2);
    EXPECT_GT(widest, 1) << "the turns turned";
    EXPECT_LE(widest, PlayerBot::MAX_YAW + 0.01f);
    EXPECT_GT(games, 2);
}

}  // namespace
}  // namespace Orvane::Testing
