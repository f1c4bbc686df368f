/*
 * Releases moles on a timer that runs only in the Playing state. Update counts the time, and Spawn
 * takes the next hole, puts the copy under it and raises OnSpawn.
 */
#include "arena/MoleSpawner.h"

#include "arena/MoleBonus.h"
#include "core/Game.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Orvane {

void MoleSpawner::Update() {
    const Game* game = GAME.Get();
    if (game == nullptr || game->state() != Game::States::Playing) {
        // Leaving play drops the partial wait, so the first mole comes a full interval after play
        // begins.
        _timer = 0;
        return;
    }
    _timer += Platform::Time::deltaTime();
    if (_timer < _interval) return;
    // Subtracting keeps the excess: 6.02 s leaves 0.02, so the rhythm does not drift.
    _timer -= _interval;
    Spawn();
}

void MoleSpawner::Spawn() {
    const Platform::GameObject* original = _mole.Get();
    if (original == nullptr || _holes.empty()) return;
    // The counter only grows and the modulo wraps it: three holes give 0, 1, 2, 0. The empty check
    // above prevents a modulo by zero.
    const Platform::Vector3 hole = _holes[_next++ % _holes.size()];
    // Below the hole, so that the mole's rise brings it up to the ground.
    const Platform::Vector3 start = transform()->TransformPoint(hole) + Platform::Vector3::down() * MoleBonus::RISE;
    Platform::GameObject* mole =
        Platform::Instantiate(*original, start, original->transform()->rotation(), transform());
    if (mole != nullptr) OnSpawn.Raise(mole);
}

}  // namespace Orvane
