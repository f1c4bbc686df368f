#include "combat/AggressiveBehaviour.h"

#include <limits>
#include <vector>

#include "combat/Monster.h"
#include "core/Game.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

namespace {

const Dicer* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}

// The fighters of the scene in scene order, on active objects. A fighter's own hierarchy (a monster's model, a
// dicer's hands) holds no other fighter, so the walk does not go below one: that keeps the scan, which runs at every
// blow and every hit, proportional to the number of fighters rather than to every part of every model.
struct Fighters {
    std::vector<Monster*> monsters;
    std::vector<Dicer*> dicers;

    void Collect(const Platform::GameObject& object) {
        if (!object.activeInHierarchy()) return;
        if (Monster* monster = object.GetComponent<Monster>()) {
            monsters.push_back(monster);
            return;
        }
        if (Dicer* dicer = object.GetComponent<Dicer>()) {
            dicers.push_back(dicer);
            return;
        }
        for (const auto& child : object.children()) Collect(*child);
    }
};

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
    const Platform::Vector3 here = transform()->position();
    float bestDistance = std::numeric_limits<float>::infinity();
    Platform::Transform* best = nullptr;
    const Dicer* owner = _owner.Get();

    Fighters fighters;
    for (const auto& root : scene->roots()) fighters.Collect(*root);

    for (Monster* monster : fighters.monsters) {
        const float distance = Platform::Vector3::Distance(here, monster->transform()->position());
        if (distance < bestDistance && monster->Owner() != owner) {
            bestDistance = distance;
            best = monster->transform();
        }
    }
    // The opponent's monsters keep to the player's monsters while one is near.
    if (owner != PlayerCharacter() && bestDistance <= _priorityRange) return best;

    const Dicer* decoy = owner != nullptr ? owner->_dummy.Get() : nullptr;
    for (Dicer* dicer : fighters.dicers) {
        const float distance = Platform::Vector3::Distance(here, dicer->transform()->position());
        if (distance < bestDistance && dicer != owner && dicer != decoy) {
            bestDistance = distance;
            best = dicer->transform();
        }
    }
    return best;
}

}  // namespace Orvane
