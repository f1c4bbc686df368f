/*
 * Renders a game in play, reads the frame back and judges it by its colours. Positions taken from
 * live objects are projected to fractions of the frame, and the pixels there are compared with
 * colours taken from the camera, the scene settings or the objects' owners. The first test keeps a
 * drag unfinished so that the held dice, clocks, aim line and disks all stand in one picture; the
 * second looks at the health bars. Neither steps a frame after taking its picture, so positions
 * read later still match the pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/HpBar.h"
#include "combat/Monster.h"
#include "content/MainScene.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Hand.h"
#include "dice/TrajectoryPreview.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/scene/Scene.h"
#include "RenderGameFixture.h"
#include "RenderPicture.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;
using Platform::Vector3;

class RenderGameInProgressTest : public RenderGameFixture {};

TEST_F(RenderGameInProgressTest, TheFrameShowsTheArenaTheHeldDiceTheClocksTheAimAndEachSidesMonsters) {
    Hand* hands[] = {character->LeftHand(), character->RightHand()};
    // The dice may take some frames to reach the hands. The wait ends as soon as both hold one,
    // and the limit of 120 frames turns a die that never comes into a failed assertion below
    // instead of an endless loop.
    for (int frame = 0; frame < 120 && (hands[0]->DiceHeld() == nullptr || hands[1]->DiceHeld() == nullptr); ++frame)
        StepFrames(1);
    for (const Hand* hand : hands) ASSERT_NE(hand->DiceHeld(), nullptr) << hand->gameObject()->name();
    // One monster of a kind for each side, so that only their disks tell them apart.
    Monster* ours = Summon("Goblin", {-3, 0, 0}, character);
    Monster* theirs = Summon("Goblin", {3, 0, 4}, opponent);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The finger goes down on the monster die and drags up: the aim shows, nothing is thrown yet.
    const Vector3 touch = OnScreen(hands[0]->DiceHeld()->transform()->position());
    Input::QueuePointer(PointerPhase::Down, {touch.x, touch.y});
    StepFrames(1);
    // The move is queued after the press has had its own frame, and no release follows, so the die
    // stays in the hand while the aim is drawn. Screen y grows upward here, so adding a quarter of
    // the height drags up.
    Input::QueuePointer(PointerPhase::Move, {touch.x, touch.y + 0.25f * HEIGHT});
    StepFrames(2);
    const RenderPicture picture = Frame();
    ASSERT_EQ(picture.width, WIDTH);
    ASSERT_EQ(picture.height, HEIGHT);
    const Platform::Color clear = NQBehaviour::CAM->nqCamera->backgroundColor;
    // Colour channels run from 0 to 1 and pixels from 0 to 255; rounding turns 0.5 into 128.
    const RenderPicture::Pixel background{static_cast<int>(std::lround(255 * clear.r)),
                                          static_cast<int>(std::lround(255 * clear.g)),
                                          static_cast<int>(std::lround(255 * clear.b))};
    const auto floor = [](const RenderPicture::Pixel& p) { return p.IsFloor(); };

    EXPECT_GT(picture.Share(0.1f, 0.9f, 0.45f, 0.7f, floor), 0.5f) << "the arena's floor fills the middle of the screen";
    for (const Hand* hand : hands) {
        SCOPED_TRACE(hand->gameObject()->name());
        // Fractions of the frame count from the top left, so a y above 0.75 is the lowest quarter
        // of the picture.
        const Vector2 at = InFrame(hand->DiceHeld()->transform()->position());
        EXPECT_GT(at.y, 0.75f) << "held in the bottom band";
        // Below the arena nothing but the die differs from the background; its face may show a green icon.
        EXPECT_GT(picture.Share(at.x - 0.04f, at.x + 0.04f, at.y - 0.02f, at.y + 0.02f,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(background) > 40; }),
                  0.5f)
            << "the die shows where it is held";
    }

    // A scene without an overlay gives an empty object here. The contains checks must come before
    // the lookups, because indexing a const JSON object by a missing key is undefined.
    const nlohmann::json overlay = MainSceneSettings().value("overlay", nlohmann::json::object());
    ASSERT_TRUE(overlay.contains("clockTrackColor"));
    for (const char* clock : {"monsterClock", "buffClock"}) {
        SCOPED_TRACE(clock);
        ASSERT_TRUE(overlay.contains(clock));
        // The settings measure y from the bottom and the picture from the top: a clock set at 0.2
        // is looked for at 0.8.
        const float x = overlay[clock][0].get<float>(), y = 1 - overlay[clock][1].get<float>();
        // The clocks lie over the near floor, seen beside them toward the middle.
        const RenderPicture::Pixel track = ClockTrackOver(overlay, picture.At(x < 0.5f ? x + 0.1f : x - 0.1f, y));
        EXPECT_GT(picture.Share(x - 0.02f, x + 0.02f, y - 0.01f, y + 0.01f,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(track) <= 12; }),
                  0.9f)
            << "the hand's clock, idle while its stack is full";
    }

    const auto* line =
        Platform::Scene::Active()->FindObjectOfType<TrajectoryPreview>()->GetComponent<Platform::LineRenderer>();
    ASSERT_EQ(line->positionCount(), TrajectoryPreview::SEGMENT_COUNT);
    int onScreen = 0, white = 0;
    for (const Vector3& point : line->positions()) {
        const Vector2 at = InFrame(point);
        // Only points in front of the camera and well inside the arena's part of the frame are
        // counted. The upper bound of 0.7 also keeps out the band where the dice are held, whose
        // pixels could hide the line.
        if (OnScreen(point).z <= 0 || at.x < 0.02f || at.x > 0.98f || at.y < 0.1f || at.y > 0.7f) continue;
        ++onScreen;
        if (picture.At(at.x, at.y).IsWhite()) ++white;
    }
    EXPECT_GE(onScreen, 5) << "the aim reaches over the arena";
    // Integer arithmetic rounds the bound down: with 5 points on screen 3 must be white, with 10
    // it is 7. The gaps between dots account for some misses.
    EXPECT_GE(white, onScreen * 3 / 4) << "the dotted line is drawn along the aim";

    // The disks are the sides' colours, lit and seen through over the floor: the player's leans blue, the
    // opponent's red; the floor and the monsters' bodies lean green.
    const auto bluish = [](const RenderPicture::Pixel& p) { return p.b > p.r + 40 && p.b > p.g; };
    // No pixel can pass both tests, since one needs more blue than red and the other more red than
    // blue, so a sample never counts for both sides.
    const auto reddish = [](const RenderPicture::Pixel& p) { return p.r > p.g + 10 && p.r > p.b + 30; };
    struct Side {
        const char* name;
        const Monster* monster;
        bool (*own)(const RenderPicture::Pixel&);
        bool (*other)(const RenderPicture::Pixel&);
    };
    // The unary plus turns each lambda, which captures nothing, into the plain function pointer
    // that Side stores.
    for (const Side& side : {Side{"ours", ours, +bluish, +reddish}, Side{"theirs", theirs, +reddish, +bluish}}) {
        SCOPED_TRACE(side.name);
        // Around the monster's feet, where its disk shows past its body.
        const Vector3 feet = side.monster->transform()->position();
        int own = 0, other = 0;
        constexpr int SAMPLES = 16;
        for (int i = 0; i < SAMPLES; ++i) {
            const float angle = 2 * 3.14159265f * static_cast<float>(i) / SAMPLES;
            // Sixteen points, 22.5 degrees apart, on a circle of radius 0.38 just above the
            // ground. For i = 4 the angle is a quarter turn and the offset is about (0, 0.02,
            // 0.38).
            const Vector2 at = InFrame(feet + Vector3{0.38f * std::cos(angle), 0.02f, 0.38f * std::sin(angle)});
            const RenderPicture::Pixel pixel = picture.At(at.x, at.y);
            own += side.own(pixel) ? 1 : 0;
            other += side.other(pixel) ? 1 : 0;
        }
        // 16 / 3 is 5, so five samples of the right colour are enough: the body may hide part of
        // the circle. The other side's colour may not appear even once.
        EXPECT_GE(own, SAMPLES / 3) << "the disk has its side's colour";
        EXPECT_EQ(other, 0);
    }
}

TEST_F(RenderGameInProgressTest, BarsOverMonstersAndDicersShowTheirSidesColours) {
    Monster* ours = Summon("Goblin", {-3, 0, 0}, character);
    Monster* theirs = Summon("Goblin", {3, 0, 4}, opponent);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    StepFrames(40);
    const RenderPicture picture = Frame();
    const Platform::Color blue = character->Color(), red = opponent->Color();
    // Pairs the object carrying a bar with the colour its fill must have. The decoy is checked
    // against its own colour, the others against that of their side's dicer.
    struct Bar {
        const char* name;
        const Platform::Component* owner;
        Platform::Color color;
    } bars[] = {
        {"our monster", ours, blue},
        {"their monster", theirs, red},
        {"our decoy", character->_dummy.Get(), character->_dummy->Color()},
        {"the opponent", opponent, red},
    };
    for (const Bar& bar : bars) {
        SCOPED_TRACE(bar.name);
        const HpBar* hpBar = bar.owner->gameObject()->GetComponentInChildren<HpBar>();
        ASSERT_NE(hpBar, nullptr);
        const Vector3 centre = hpBar->hpBar->transform()->position();
        const Vector2 at = InFrame(centre);
        ASSERT_TRUE(at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) << "the bar is on screen";
        // A step of 0.25 along the camera's right runs level across the picture, so the projected
        // distance gives half the width to sample at whatever depth the bar stands.
        const Vector2 end = InFrame(centre + NQBehaviour::CAM->nqCamera->transform()->right() * 0.25f);
        const float half = std::abs(end.x - at.x);
        ASSERT_GT(half * WIDTH, 3) << "the bar is wide enough to see";
        const RenderPicture::Pixel own{static_cast<int>(255 * bar.color.r), static_cast<int>(255 * bar.color.g),
                                       static_cast<int>(255 * bar.color.b)};
        // The region is one pixel high, so that it stays within a thin bar: a centre at 100.7
        // pixels spans 100.2 to 101.2, which selects row 100 alone. Up to 40 percent of that row
        // may show something else.
        EXPECT_GT(picture.Share(at.x - half, at.x + half, at.y - 0.5f / HEIGHT, at.y + 0.5f / HEIGHT,
                                [&](const RenderPicture::Pixel& p) { return p.DistanceTo(own) <= 30; }),
                  0.6f)
            << "the fill shows the side's colour";
    }
}

}  // namespace
}  // namespace Orvane::Testing
