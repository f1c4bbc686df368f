/*
 * Lets the bot play the real main scene and checks its gestures from outside, through the input
 * events and the hands' throw events. The fixture builds the scene, adds the bot and enters the
 * Playing state; Play then records the frame numbers of throws and releases, which the tests
 * compare. Replay goes through Home to start another game with the same bot, so its counters run
 * on from game to game. The tests cover both profiles, the aim of the novice, a player cut off
 * from touches, a game ending under a pressed finger, and the limits of turning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/PlayerBot.h"
#include "content/MainScene.h"
#include "combat/AMonster.h"
#include "core/Cam.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "dice/Inputs.h"
#include "dice/TrajectoryPreview.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using App::PlayerBot;
using Platform::Vector2;
using Platform::Vector3;

// The main scene being played by the bot; its only way in is the scene's pointer queue.
class PlayerBotTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        bot = Create("PlayerBot")->AddComponent<PlayerBot>();
        // The character is read after one frame of the built scene, and play starts last, when the
        // bot is already in place.
        StepFrames(1);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        NQBehaviour::GAME->SetState(Game::States::Playing);
    }
    void TearDown() override {
        // Play removes its own listener before it returns, so this is a second removal for a test
        // that left Play early. The id is still 0 in tests that never called Play.
        Inputs::OnRelease.Remove(_releaseListener);
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

    Game::States State() const { return NQBehaviour::GAME->state(); }
    // The frame between the two states lets the scene run once in Home, so that the new game
    // begins from there and not from the old one.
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
        // The listeners write into a local record by reference, so they must be gone before Play
        // returns. A listener left on either event would write into a dead object at the next
        // throw or release.
        _releaseListener = Inputs::OnRelease.Add(
            [&record](Platform::PanGestureRecognizer&) { record.releases.push_back(Platform::Time::frameCount()); });
        for (Hand* hand : {character->LeftHand(), character->RightHand()})
            hand->OnThrow.Add([&record] { record.throws.push_back(Platform::Time::frameCount()); });
        StepSeconds(seconds);
        Inputs::OnRelease.Remove(_releaseListener);
        // This clears the hands' throw events as a whole, so a listener that a test adds to
        // OnThrow itself does not survive a call of Play.
        for (Hand* hand : {character->LeftHand(), character->RightHand()}) hand->OnThrow.RemoveAll();
        return record;
    }

    PlayerBot* bot = nullptr;
    Character* character = nullptr;

private:
    Platform::ListenerId _releaseListener = 0;
};

TEST_F(PlayerBotTest, EveryThrowOfEitherProfileIsTheReleaseOfAnAimingTouchOnTheScreen) {
    for (const PlayerBot::Profile profile : {PlayerBot::Profile::Expert, PlayerBot::Profile::Novice}) {
        SCOPED_TRACE(profile == PlayerBot::Profile::Expert ? "expert" : "novice");
        Replay();
        bot->SetProfile(profile);
        // The same bot plays both profiles and its counter is not reset here, so the attempts of
        // this round are the difference from this value.
        const int attempted = bot->throwsAttempted();
        const Record record = Play(6);
        // Without this minimum the loop below could pass with no throw to look at. A throw
        // recorded in frame 120 needs a release recorded in frame 120 too; one in frame 119 is not
        // enough.
        ASSERT_GE(record.throws.size(), 2u) << "both hands start with a die";
        for (int64_t frame : record.throws)
            EXPECT_NE(std::find(record.releases.begin(), record.releases.end(), frame), record.releases.end())
                << "a throw in frame " << frame << " without a touch ending in it";
        // Attempts may outnumber throws, since a gesture of the bot need not end in one, but no
        // throw may come without an attempt.
        EXPECT_GE(bot->throwsAttempted() - attempted, static_cast<int>(record.throws.size()));
    }
}

// The novice drags straight at the opponent or an enemy monster, about as far as it looks on the screen: every
// aiming drag points at one of them within the person's error (or is cut short at the screen's edge).
TEST_F(PlayerBotTest, TheNoviceDragsStraightAtATargetWithAPersonsError) {
    bot->SetProfile(PlayerBot::Profile::Novice);
    const Platform::Camera* camera = NQBehaviour::CAM->nqCamera.Get();
    int aims = 0;
    // The check runs inside the release event, while the pan still holds its start and end points
    // and the targets stand where they were at that moment. It captures locals by reference, so it
    // is removed before the test ends.
    const auto listener = Inputs::OnRelease.Add([&](Platform::PanGestureRecognizer& pan) {
        // Aiming drags start on a hand's die; the others turn the character.
        bool fromDie = false;
        for (const Hand* hand : {character->LeftHand(), character->RightHand()}) {
            const Vector3 die = camera->WorldToScreenPoint(hand->ReserveDice()->transform()->position());
            // A start within 40 pixels of either reserve die, as projected on the screen, counts
            // as aiming.
            fromDie |= (Vector2(die.x, die.y) - pan.startScreenPosition()).magnitude() < 40;
        }
        if (!fromDie) return;
        const Vector2 drag = pan.screenPosition() - pan.startScreenPosition();
        std::vector<Vector3> targets;
        if (const auto* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>())
            targets.push_back(opponent->transform()->position());
        for (const AMonster* monster : Platform::Scene::Active()->FindObjectsOfType<AMonster>())
            if (monster->Owner() != character) targets.push_back(monster->transform()->position());
        // One matching target is enough. With a target 200 pixels straight up, a drag of (20, 180)
        // has cosine 0.99, about 6 degrees off, and ratio 0.91, so it fits. A drag of (60, 180)
        // has cosine 0.95, about 18 degrees off, and misses the limit of cos 12° = 0.978. The
        // ratio has no lower bound because of drags cut short.
        bool fits = false;
        for (const Vector3& target : targets) {
            const Vector3 at = camera->WorldToScreenPoint(target);
            const Vector2 toTarget = Vector2(at.x, at.y) - pan.startScreenPosition();
            const float cosine = (drag.x * toTarget.x + drag.y * toTarget.y) / (drag.magnitude() * toTarget.magnitude());
            const float ratio = drag.magnitude() / toTarget.magnitude();
            // A target may walk a little while the finger moves; a drag cut at the edge is shorter.
            fits |= cosine > std::cos(12 * Platform::Mathf::Deg2Rad) && ratio < 1.25f;
        }
        ++aims;
        EXPECT_TRUE(fits) << "a drag of " << drag.x << ", " << drag.y << " at no target";
    });
    StepSeconds(20);
    Inputs::OnRelease.Remove(listener);
    // The expectations sit in a listener, so a bot that never aimed would pass them all; this
    // count rules that out.
    EXPECT_GT(aims, 5);
}

TEST_F(PlayerBotTest, WithThePlayerNotTakingTouchesTheBotThrowsNothing) {
    // Cuts the player off from new touches while the pointer queue and the pan go on working. The
    // releases recorded below show that gestures still arrive, so missing throws come from the
    // player's side.
    Inputs::OnTouch.Remove(NQBehaviour::PLAYER.Get(), &Player::SetControl);
    const Record record = Play(6);
    EXPECT_GT(bot->throwsAttempted(), 1) << "the bot kept trying";
    EXPECT_FALSE(record.releases.empty());
    EXPECT_TRUE(record.throws.empty());
    EXPECT_FALSE(character->LeftHand()->DiceHeld()->IsActive());
    EXPECT_FALSE(character->RightHand()->DiceHeld()->IsActive());
}

TEST_F(PlayerBotTest, AFingerDownWhenTheGameEndsIsLiftedAndTheNextGameIsPlayed) {
    // Waits at most 600 frames for a moment with the finger down, so that the game is lost in the
    // middle of a gesture.
    for (int frame = 0; frame < 600 && !bot->pressing(); ++frame) StepFrames(1);
    ASSERT_TRUE(bot->pressing());
    NQBehaviour::GAME->Lose();
    StepFrames(2);
    EXPECT_FALSE(bot->pressing());
    // The bot's own flag says only what the bot believes; the pan is asked as well, because a
    // gesture left open there could swallow the touches of the next game.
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
    // Counts a game when the state leaves Playing and stops at the third. The limit of 36,000
    // frames keeps a game that never ends from hanging the test, and the last expectation then
    // reports it.
    float widest = 0;
    // Three games, however long they last.
    for (int frame = 0; frame < 60 * 600 && games <= 2; ++frame) {
        StepFrames(1);
        if (State() != Game::States::Playing) {
            Replay();
            ++games;
        }
        const Platform::Vector3 angles = character->transform()->localEulerAngles();
        // Euler angles may be given from 0 to 360, so DeltaAngle folds them around zero first: a
        // yaw of 350 counts as 10 degrees to one side, not as 350.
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
