#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "combat/AMonsterBehaviour.h"
#include "combat/Monster.h"
#include "content/MainScene.h"
#include "core/Cam.h"
#include "dice/Character.h"
#include "dice/Challenger.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/PhysicsFixture.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;

// The main scene being played, driven by a finger on the screen.
class PlayerSeatTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        ASSERT_TRUE(NQBehaviour::PLAYER);
        character = NQBehaviour::PLAYER->character.Get();
        ASSERT_NE(character, nullptr);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }

public:
    static Vector2 OnScreen(const Dice& dice) {
        const Platform::Vector3 point = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(dice.transform()->position());
        return {point.x, point.y};
    }

protected:
    static bool CastsShadows(const Dice& dice) {
        const auto renderers = dice.gameObject()->GetComponentsInChildren<Platform::Renderer>(true);
        EXPECT_FALSE(renderers.empty());
        for (const Platform::Renderer* renderer : renderers)
            if (!renderer->castShadows) return false;
        return true;
    }

    // A finger that goes down at `start`, moves by `drag` over six frames and lifts there.
    void Drag(Vector2 start, Vector2 drag) {
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointer(PointerPhase::Move, start + drag * (static_cast<float>(i) / 6));
            StepFrames(1);
        }
        Input::QueuePointer(PointerPhase::Up, start + drag);
        StepFrames(1);
    }

    Character* character = nullptr;
};

TEST_F(PlayerSeatTest, AFingerDraggedFromEachHandsDieAimsAndThrowsThatHandsDie) {
    auto* lr = Platform::Scene::Active()->FindObjectOfType<TrajectoryPreview>()->GetComponent<Platform::LineRenderer>();
    ASSERT_NE(lr, nullptr);
    EXPECT_EQ(lr->positionCount(), 0) << "hidden from the start";
    for (Hand* hand : {character->LeftHand(), character->RightHand()}) {
        SCOPED_TRACE(hand->gameObject()->name());
        Dice* held = hand->DiceHeld();
        ASSERT_NE(held, nullptr);
        EXPECT_FALSE(CastsShadows(*held)) << "held up before the camera, far from the floor it would shade";
        const Vector2 start = OnScreen(*held);
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Move, start + Vector2(0, 150));
        StepFrames(1);
        EXPECT_EQ(NQBehaviour::PLAYER->preparedDice.Get(), held);
        EXPECT_EQ(lr->positionCount(), TrajectoryPreview::SEGMENT_COUNT);
        Input::QueuePointer(PointerPhase::Up, start + Vector2(0, 150));
        StepSeconds(0.5f);
        EXPECT_EQ(lr->positionCount(), 0);
        EXPECT_TRUE(held->IsActive()) << "thrown";
        EXPECT_TRUE(CastsShadows(*held));
    }
}

TEST_F(PlayerSeatTest, AFingerDraggedOverTheArenaTurnsTheCharacter) {
    const float yaw = character->transform()->localEulerAngles().y;
    Input::QueuePointer(PointerPhase::Down, {624, 2000});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Move, {724, 2000});
    StepFrames(1);
    Input::QueuePointer(PointerPhase::Up, {724, 2000});
    StepFrames(1);
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(yaw, character->transform()->localEulerAngles().y), 10, 1e-2f);
    EXPECT_FALSE(character->LeftHand()->DiceHeld()->IsActive());
    EXPECT_FALSE(character->RightHand()->DiceHeld()->IsActive());
}

// A person throws, then drags over the arena or from the slot the die just left: the view turns with the character
// (not from the empty slot: that is a throw tried too early), the hands stay where they were on the screen, and each
// hand gets a die back that a finger can press again.
TEST_F(PlayerSeatTest, AfterATurnTheHandsStayOnTheScreenAndGetTheirDiceBack) {
    struct Case {
        const char* name;
        bool throwFirst;
        bool fromEmptySlot;  // else from the arena's middle
        Vector2 drag;
    };
    const Case cases[] = {
        {"throw, then a drag across the arena", true, false, {500, 0}},
        {"throw, then a drag from the empty slot", true, true, {-300, 250}},
        {"no throw, a drag across with both dice held", false, false, {-600, 0}},
        {"throw, then a drag down the arena (pitch down)", true, false, {120, -900}},
        {"throw, then a drag up the arena (pitch up)", true, false, {-80, 900}},
    };
    const float width = static_cast<float>(Platform::Screen::width());
    const float height = static_cast<float>(Platform::Screen::height());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        Hand* left = character->LeftHand();
        Hand* right = character->RightHand();
        const Vector2 leftSlot = OnScreen(*left->DiceHeld());
        const Vector2 rightSlot = OnScreen(*right->DiceHeld());
        if (c.throwFirst) {
            Drag(leftSlot, {0, 400});
            StepSeconds(0.3f);
            ASSERT_TRUE(left->DiceHeld()->IsActive()) << "thrown";
        }
        const Platform::Vector3 eye = NQBehaviour::CAM->nqCamera->transform()->position();
        const Vector2 from = c.fromEmptySlot ? leftSlot : Vector2(width / 2, height * 0.6f);
        Drag(from, c.drag);
        EXPECT_LT((NQBehaviour::CAM->nqCamera->transform()->position() - eye).magnitude(), 1e-3f)
            << "the view turns where it stands";
        const float turn = std::abs(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().y)) +
                           std::abs(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().x));
        if (c.fromEmptySlot) EXPECT_EQ(turn, 0) << "a drag from the empty slot leaves the view alone";
        else EXPECT_GT(turn, 5) << "turned";
        // Fetch: the freeze, the clock's period and the hand's dip.
        StepSeconds(Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY + 0.5f);
        // A hit on the character shakes the view for a moment: the hands' place is the one it comes back to.
        const Platform::Transform* camera = NQBehaviour::CAM->nqCamera->transform();
        ASSERT_GE(TimeUntil([&] { return !Platform::Tweens::IsTweening(camera); }, 1), 0);
        for (auto [hand, slot] : {std::pair{left, leftSlot}, std::pair{right, rightSlot}}) {
            SCOPED_TRACE(hand->gameObject()->name());
            Dice* held = hand->DiceHeld();
            ASSERT_NE(held, nullptr);
            ASSERT_FALSE(held->IsActive()) << "a die is back in the hand";
            EXPECT_LT((OnScreen(*held) - slot).magnitude(), 4) << "where the hand's die always shows";
            Input::QueuePointer(PointerPhase::Down, OnScreen(*held));
            StepFrames(1);
            // Where the die shows, a finger takes a held die (a kill may have stacked one more behind it).
            const Dice* taken = NQBehaviour::PLAYER->preparedDice.Get();
            ASSERT_NE(taken, nullptr) << "a finger can take it";
            EXPECT_FALSE(taken->IsActive());
            Input::QueuePointer(PointerPhase::Up, OnScreen(*held));
            StepFrames(1);
        }
    }
}

// People swipe up anywhere to throw: the view turns up as far as it goes, and the arena and the opponent must still be
// in sight, not only the sky.
TEST_F(PlayerSeatTest, LookingUpAsFarAsItGoesKeepsTheOpponentInView) {
    Drag({Platform::Screen::width() / 2.0f, Platform::Screen::height() * 0.6f}, {0, 1600});
    EXPECT_NEAR(Platform::Mathf::DeltaAngle(0, character->transform()->localEulerAngles().x),
                Platform::Mathf::DeltaAngle(0, Player::MIN_PITCH), 1e-2f)
        << "as far up as it goes";
    const auto* opponent = Platform::Scene::Active()->FindObjectOfType<Challenger>();
    ASSERT_NE(opponent, nullptr);
    const Platform::Vector3 seen = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(opponent->transform()->position());
    EXPECT_GT(seen.z, 0) << "in front";
    EXPECT_GT(seen.y, 0.15f * static_cast<float>(Platform::Screen::height())) << "its feet above the hands' row";
    EXPECT_LT(seen.y, 0.75f * static_cast<float>(Platform::Screen::height())) << "below the top of the screen";
}

// The aim line shows the flight the die then flies: where it is half a second after it leaves the hand is where the
// line's middle point was.
TEST_F(PlayerSeatTest, TheAimLineFollowsTheDiesFlight) {
    auto* lr = Platform::Scene::Active()->FindObjectOfType<TrajectoryPreview>()->GetComponent<Platform::LineRenderer>();
    for (const Vector2 drag : {Vector2(0, 400), Vector2(150, 900), Vector2(-100, 1400)}) {
        SCOPED_TRACE(drag.y);
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        Dice* held = character->LeftHand()->DiceHeld();
        const Vector2 start = OnScreen(*held);
        Input::QueuePointer(PointerPhase::Down, start);
        StepFrames(1);
        Input::QueuePointer(PointerPhase::Move, start + drag);
        StepFrames(1);
        ASSERT_EQ(lr->positionCount(), TrajectoryPreview::SEGMENT_COUNT);
        const Platform::Vector3 halfway = lr->GetPosition(10) - lr->GetPosition(0);
        Input::QueuePointer(PointerPhase::Up, start + drag);
        for (int frame = 0; frame < 60 && !held->IsActive(); ++frame) StepFrames(1);
        ASSERT_TRUE(held->IsActive());
        const Platform::Vector3 launched = held->transform()->position();
        StepSeconds(0.5f);
        const Platform::Vector3 flown = held->transform()->position() - launched;
        EXPECT_LT((flown - halfway).magnitude(), 0.1f * halfway.magnitude() + 0.3f)
            << "flew " << flown.x << " " << flown.y << " " << flown.z << ", line " << halfway.x << " " << halfway.y
            << " " << halfway.z;
    }
}

// Where a die thrown by a straight drag up the screen first comes down to the floor: its distance ahead of the hand.
// The drag is given in reference pixels and made in the screen's own pixels.
float LandingDistance(Hand& hand, float referenceDrag, const std::function<void(int)>& step) {
    Dice* held = hand.DiceHeld();
    if (held == nullptr) return -1;
    const Platform::Vector3 from = held->transform()->position();
    const Vector2 start = PlayerSeatTest::OnScreen(*held);
    const Vector2 end = start + Vector2(0, referenceDrag * Player::ScreenScale());
    Input::QueuePointer(PointerPhase::Down, start);
    step(1);
    for (int i = 1; i <= 6; ++i) {
        Input::QueuePointer(PointerPhase::Move, start + (end - start) * (static_cast<float>(i) / 6));
        step(1);
    }
    Input::QueuePointer(PointerPhase::Up, end);
    for (int frame = 0; frame < 240; ++frame) {
        step(1);
        const Platform::Vector3 at = held->transform()->position();
        if (held->IsActive() && at.y < 1) return at.z - from.z;
    }
    return -1;
}

// A die thrown at a monster standing where it comes down: it flies through a monster of its own side, and strikes
// an enemy's.
TEST_F(PlayerSeatTest, AThrownDieClearsItsOwnSidesMonstersAndStrikesTheEnemys) {
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "own monster" : "enemy monster");
        NQBehaviour::GAME->SetState(Game::States::Home);
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
        StepFrames(1);
        Hand* hand = character->LeftHand();
        const Platform::Vector3 from = hand->DiceHeld()->transform()->position();
        const auto* original = Platform::Resources::Load<Monster>("Monsters/Hobgoblin");
        ASSERT_NE(original, nullptr);
        Dicer* owner = own ? static_cast<Dicer*>(character)
                           : static_cast<Dicer*>(Platform::Scene::Active()->FindObjectOfType<Challenger>());
        ASSERT_NE(owner, nullptr);
        Monster* monster = Platform::Instantiate(*original, Platform::Vector3(from.x, 0, from.z + 9),
                                                 Platform::Quaternion::identity(), NQBehaviour::GAME->map()->transform());
        monster->SetOwner(owner);
        // Grown in, and standing still where the die comes down.
        monster->Active();
        for (AMonsterBehaviour* behaviour : monster->gameObject()->GetComponentsInChildren<AMonsterBehaviour>(true))
            behaviour->SetEnabled(false);
        auto* contacts = monster->gameObject()->AddComponent<ContactLog>();
        Dice* thrown = hand->DiceHeld();
        const float reach = LandingDistance(*hand, 700, [this](int frames) { StepFrames(frames); });
        StepSeconds(0.5f);
        bool struck = false;
        for (const ContactLog::Event& event : contacts->events) struck |= event.other == thrown->gameObject()->name();
        EXPECT_EQ(struck, !own) << "the die came down " << reach << " ahead; " << contacts->Summary();
    }
}

TEST_F(PlayerSeatTest, ALongerDragThrowsFurtherAndTheSameGestureThrowsTheSameInAnyWindow) {
    const float drags[] = {150, 400, 700, 1000, 1300, 1600, 1900};
    struct Size {
        int width, height;
    };
    std::vector<std::vector<float>> reaches;
    for (const Size size : {Size{Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT}, Size{802, 1728}}) {
        Platform::Screen::SetSize(size.width, size.height);
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        std::vector<float>& reach = reaches.emplace_back();
        for (const float drag : drags) {
            NQBehaviour::GAME->SetState(Game::States::Home);
            StepFrames(1);
            NQBehaviour::GAME->SetState(Game::States::Playing);
            StepFrames(1);
            const Vector2 die = OnScreen(*character->LeftHand()->DiceHeld());
            ASSERT_LT(die.y / Player::ScreenScale() + drag, Platform::Screen::REFERENCE_HEIGHT) << "a drag on screen";
            reach.push_back(LandingDistance(*character->LeftHand(), drag, [this](int frames) { StepFrames(frames); }));
            SCOPED_TRACE(drag);
            ASSERT_GT(reach.back(), 0) << "landed ahead";
            if (reach.size() > 1) {
                EXPECT_GT(reach.back(), reach[reach.size() - 2] + 0.5f) << "further than a shorter drag";
            }
        }
    }
    Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    for (size_t i = 0; i < std::size(drags); ++i) {
        EXPECT_NEAR(reaches[0][i], reaches[1][i], 0.3f) << "a drag of " << drags[i] << " reference pixels";
    }
    // The shortest drag drops the die just inside the near wall, the longest carries it to the opponent's end.
    EXPECT_LT(reaches[0].front(), 5);
    EXPECT_GT(reaches[0].back(), 21);
}

}  // namespace
}  // namespace Orvane::Testing
