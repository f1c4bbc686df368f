#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/GameTally.h"
#include "arena/ZoneBonus.h"
#include "combat/AMonster.h"
#include "combat/Monster.h"
#include "content/ArenaElements.h"
#include "core/Cam.h"
#include "dice/Challenger.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/PlayingSceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Input;
using Platform::PointerPhase;
using Platform::Vector2;

class GameTallyTest : public PlayingSceneFixture {
protected:
    // Steps and lets the tally look after every frame; also notes every monster that appears, by side.
    void ObserveFor(float seconds) {
        const Character* player = NQBehaviour::PLAYER->character.Get();
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            StepFrames(1);
            tally.Observe();
            for (AMonster* monster : scene->FindObjectsOfType<AMonster>()) {
                auto& side = monster->Owner() == player ? ours : theirs;
                if (std::find(side.begin(), side.end(), monster) == side.end()) side.emplace_back(monster);
            }
        }
    }

    App::GameTally tally;
    std::vector<Platform::Ref<AMonster>> ours, theirs;
};

TEST_F(GameTallyTest, CountsEachSidesThrownDiceAndTheMonstersTheySummonOncePerGame) {
    // The player's monster die thrown by a finger into the middle of the arena; the opponent throws its monster
    // die at 1 s and its buff die, whose faces summon nothing, at 4 s.
    const Dice* held = NQBehaviour::PLAYER->character->LeftHand()->DiceHeld();
    const Platform::Vector3 screen = NQBehaviour::CAM->nqCamera->WorldToScreenPoint(held->transform()->position());
    const Vector2 start(screen.x, screen.y);
    Input::QueuePointer(PointerPhase::Down, start);
    ObserveFor(0.05f);
    Input::QueuePointer(PointerPhase::Move, start + Vector2(0, 450));
    ObserveFor(0.05f);
    Input::QueuePointer(PointerPhase::Up, start + Vector2(0, 450));
    ObserveFor(5.5f);
    EXPECT_EQ(tally.diceThrown().player, 1);
    EXPECT_EQ(tally.diceThrown().opponent, 2);
    EXPECT_EQ(tally.monstersSummoned().player, 1);
    EXPECT_EQ(ours.size(), 1u);
    // The opponent's die may roll off the arena before it settles.
    EXPECT_EQ(tally.monstersSummoned().opponent, static_cast<int>(theirs.size()));

    // The dice of the game before, still in the arena, count in no later game.
    tally.Reset();
    ObserveFor(0.5f);
    EXPECT_EQ(tally.diceThrown().player, 0);
    EXPECT_EQ(tally.diceThrown().opponent, 0);
    EXPECT_EQ(tally.monstersSummoned().player, 0);
    EXPECT_EQ(tally.monstersSummoned().opponent, 0);
}

TEST_F(GameTallyTest, CountsTheZonesThePlayerUsesAndTheMonstersTheirTornadoesCatch) {
    Map* map = NQBehaviour::GAME->map();
    Content::ArenaElements::AddZone(*map->gameObject(), {Content::ArenaElements::ZoneKind::Tornado, {4, 0, 2}, 0});
    Content::ArenaElements::AddZone(*map->gameObject(), {Content::ArenaElements::ZoneKind::Reward, {-4, 0, 2}, 0});
    auto* original = Platform::Resources::Load<Monster>("Monsters/Goblin");
    ASSERT_NE(original, nullptr);
    Dicer* opponent = scene->FindObjectOfType<Challenger>();
    for (const float x : {3.0f, 5.0f}) {
        Monster* monster = Platform::Instantiate(*original, {x, 0, 2.5f}, {}, map->transform());
        monster->SetOwner(opponent);
    }
    ObserveFor(0.1f);
    // The player's held die is what sets the tornado zone off.
    ZoneBonus* zone = map->gameObject()->GetComponentInChildren<ZoneBonus>();
    const Dice* held = NQBehaviour::PLAYER->character->LeftHand()->DiceHeld();
    ASSERT_NE(held, nullptr);
    zone->OnTriggerEnter(*held->transform()->GetChild(0)->GetComponent<Platform::Collider>());
    ObserveFor(3);
    EXPECT_EQ(tally.zonesTriggered(), 1);
    EXPECT_EQ(tally.caughtByTornadoes(), 2);
}

}  // namespace
}  // namespace Orvane::Testing
