/*
 * Counts by watching the scene from outside: thrown dice are found by looking through the arena
 * each frame, while summons, zones and catches arrive through event listeners. The listeners hold
 * the counts weakly, so replacing the counts in Reset silences all the earlier ones at once.
 */
#include "app/GameTally.h"

#include <algorithm>

#include "arena/MoleSpawner.h"
#include "arena/Tornado.h"
#include "arena/ZoneBonus.h"
#include "combat/MonsterDice.h"
#include "core/Game.h"
#include "dice/Dice.h"
#include "dice/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane::App {

GameTally::GameTally() : _counts(std::make_shared<Counts>()) {}

void GameTally::Reset() {
    // A die of the previous game still rolling stays seen, and when it summons it counts into the previous counts,
    // now gone.
    _counts = std::make_shared<Counts>();
    // The next look then attaches listeners even to the same map. Nothing is counted twice,
    // because the older ones find their counts gone.
    _watched.Reset();
}

void GameTally::WatchZones(Platform::GameObject& object, const std::weak_ptr<Counts>& counts) {
    for (ZoneBonus* zone : object.GetComponentsInChildren<ZoneBonus>(true)) {
        zone->OnUsed.Add([counts](ZoneBonus*, Platform::GameObject* spawned) {
            const auto live = counts.lock();
            if (!live) return;
            // The zone counts before the tornado is looked for, so one that brings something else,
            // or nothing, counts too.
            ++live->zonesTriggered;
            Tornado* tornado = spawned != nullptr ? spawned->GetComponent<Tornado>() : nullptr;
            if (tornado == nullptr) return;
            tornado->OnCatch.Add([counts](Monster*) {
                if (const auto still = counts.lock()) ++still->caughtByTornadoes;
            });
        });
    }
}

void GameTally::Observe() {
    const Game* game = NQBehaviour::GAME.Get();
    Map* map = game != nullptr ? game->map() : nullptr;
    const Player* player = NQBehaviour::PLAYER.Get();
    if (map == nullptr || player == nullptr) return;
    if (_watched != map) {
        _watched = map;
        const std::weak_ptr<Counts> counts = _counts;
        WatchZones(*map->gameObject(), counts);
        for (MoleSpawner* holes : map->gameObject()->GetComponentsInChildren<MoleSpawner>(true))
            holes->OnSpawn.Add([counts](Platform::GameObject* mole) { WatchZones(*mole, counts); });
    }
    // Entries whose die no longer exists are dropped, so the list does not grow with every throw.
    _seen.erase(std::remove_if(_seen.begin(), _seen.end(), [](const Platform::Ref<Dice>& dice) { return !dice; }),
                _seen.end());
    const Platform::Transform* arena = map->transform();
    for (int i = 0; i < arena->childCount(); ++i) {
        Dice* dice = arena->GetChild(i)->gameObject()->GetComponent<Dice>();
        // An inactive die is not marked as seen, so it can still be counted on a later look.
        if (dice == nullptr || !dice->IsActive()) continue;
        if (std::find(_seen.begin(), _seen.end(), dice) != _seen.end()) continue;
        _seen.emplace_back(dice);
        // Without the null test, a die with no owner would match a player with no character and
        // count as the player's.
        const bool ours = dice->Owner() != nullptr && dice->Owner() == player->character.Get();
        Sides& thrown = _counts->diceThrown;
        ++(ours ? thrown.player : thrown.opponent);
        if (auto* monsterDice = dynamic_cast<MonsterDice*>(dice)) {
            // `ours` is fixed at the throw. The seen list keeps this listener from being added
            // twice to one die.
            monsterDice->OnMonsterSummoned.Add([counts = std::weak_ptr<Counts>(_counts), ours](Monster*) {
                if (const auto live = counts.lock()) {
                    Sides& summoned = live->monstersSummoned;
                    ++(ours ? summoned.player : summoned.opponent);
                }
            });
        }
    }
}

}  // namespace Orvane::App
