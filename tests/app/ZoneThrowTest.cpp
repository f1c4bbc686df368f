/*
 * Plays a whole throw through the input queue: the drag is computed from the held die's flight,
 * fed in as pointer events over several frames, and the scene is stepped until the zone reports
 * its use. The zone's OnUsed event hands over the spawned copy, whose owner and activity are then
 * checked. The callback is attached before the throw, since the copy is known only through it.
 */
#include <gtest/gtest.h>

#include "app/ThrowAim.h"
#include "arena/ZoneBonus.h"
#include "content/ArenaElements.h"
#include "core/Cam.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/PlayingSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;
using Platform::Vector3;

// A person's throw: a finger on the held monster die, a drag aimed at a multiplier zone in the arena, a lift.
class ZoneThrowTest : public PlayingSceneFixture {};

TEST_F(ZoneThrowTest, ThePlayersDieThrownIntoAMultiplierZoneLandsTwice) {
    Map* map = NQBehaviour::GAME->map();
    const Vector3 target{0, 0, 1};
    Content::ArenaElements::AddZone(*map->gameObject(), {Content::ArenaElements::ZoneKind::Multiplier, target, 180});
    ZoneBonus* zone = map->gameObject()->GetComponentInChildren<ZoneBonus>();
    Platform::GameObject* copy = nullptr;
    zone->OnUsed.Add([&](ZoneBonus*, Platform::GameObject* spawned) { copy = spawned; });

    Character* character = NQBehaviour::PLAYER->character.Get();
    const Dice* held = character->LeftHand()->DiceHeld();
    ASSERT_NE(held, nullptr);
    const Platform::Camera& camera = *NQBehaviour::CAM->nqCamera;
    const Vector3 screen = camera.WorldToScreenPoint(held->transform()->position());
    const Vector2 start(screen.x, screen.y);
    const Vector2 drag = App::DragToLandOn(App::FlightOf(*held, camera), target,
                                           {static_cast<float>(Platform::Screen::width()) / 3, 1100});
    Input::QueuePointer(PointerPhase::Down, start);
    StepFrames(1);
    // Eight equal moves, one frame each, spread the drag over time: i = 4 puts the finger halfway,
    // and i = 8 exactly at start + drag, where the lift follows.
    for (int i = 1; i <= 8; ++i) {
        Input::QueuePointer(PointerPhase::Move, start + drag * (static_cast<float>(i) / 8));
        StepFrames(1);
    }
    // No frame is stepped here; the lift is taken up by the frames TimeUntil runs while it waits
    // for the callback to fill `copy`.
    Input::QueuePointer(PointerPhase::Up, start + drag);
    const float used = TimeUntil([&] { return copy != nullptr; }, 5);
    ASSERT_GE(used, 0) << "the die rolled into the zone";
    const Dice* twin = copy->GetComponent<Dice>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->Owner(), character);
    EXPECT_TRUE(twin->IsActive());
    StepFrames(2);
    EXPECT_EQ(map->gameObject()->GetComponentInChildren<ZoneBonus>(), nullptr) << "used up";
}

}  // namespace
}  // namespace Orvane::Testing
