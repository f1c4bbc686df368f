/*
 * Picks a target through the scene's FighterRegistry and acts on it once per update. Start reads
 * the owner before the first Aggro, because the search leaves out fighters of the owner's side.
 * From then on Aggro runs again after each blow taken or landed, and whenever the target has gone.
 */
#include "combat/AggressiveBehaviour.h"

#include "combat/FighterRegistry.h"
#include "combat/Monster.h"
#include "core/Game.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

namespace {

// Null when there is no player or the player has no character.
const Dicer* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}

bool IsGameIn(Game::States state) {
    Game* game = NQBehaviour::GAME.Get();
    return game != nullptr && game->state() == state;
}

}  // namespace

void AggressiveBehaviour::Awake() {
    AMonsterBehaviour::Awake();
    if (PLAYER) SetTarget(PLAYER->transform());
}

void AggressiveBehaviour::Start() {
    if (aMonster) _owner = aMonster->Owner();
    Aggro();
}

void AggressiveBehaviour::Aggro() { SetTarget(GetClosestEnemy()); }

void AggressiveBehaviour::Action() {
    AMonster* monster = aMonster.Get();
    if (monster == nullptr) return;
    // A lost target costs one update: a new one is chosen now, and moving and attacking wait for
    // the next call.
    if (target() == nullptr && monster->isActive()) {
        Aggro();
    } else if (IsGameIn(Game::States::Playing) && monster->isActive()) {
        monster->MoveTo(target()->position());
        if (monster->IsTargetInRange() && monster->canAttack) monster->Attack();
    }
    if (IsGameIn(Game::States::Win) && monster->isActive()) monster->Victory();
}

Platform::Transform* AggressiveBehaviour::GetClosestEnemy() const {
    Platform::Scene* scene = gameObject()->scene();
    if (scene == nullptr) return nullptr;
    FighterRegistry& fighters = FighterRegistry::Of(*scene);
    const Platform::Vector3 here = transform()->position();
    const Dicer* owner = _owner.Get();

    const FighterRegistry::Nearest<Monster> monster = fighters.NearestMonster(here, owner);
    // With no enemy monster the distance is +infinity, so the range test below fails and the
    // dicers are searched.
    Platform::Transform* best = monster.fighter != nullptr ? monster.fighter->transform() : nullptr;
    // The opponent's monsters keep to the player's monsters while one is near.
    if (owner != PlayerCharacter() && monster.distance <= _priorityRange) return best;

    const Dicer* decoy = owner != nullptr ? owner->_dummy.Get() : nullptr;
    // The monster's distance is the search limit, so a dicer wins only if strictly nearer: with
    // both at 12, the monster stays the target.
    const FighterRegistry::Nearest<Dicer> dicer = fighters.NearestDicer(here, owner, decoy, monster.distance);
    return dicer.fighter != nullptr ? dicer.fighter->transform() : best;
}

}  // namespace Orvane
