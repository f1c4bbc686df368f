/*
 * Adds up frame time while the bonus runs and heals the player's decoy by HEAL whenever
 * HEAL_INTERVAL has built up.
 */
#include "menus/Hotdog.h"

#include <algorithm>

#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace Orvane {

void Hotdog::Activate() {
    Platform::Log::Info("menus", "hotdog activated");
    _running = true;
    _sinceHeal = 0;
}

void Hotdog::Deactivate() {
    Platform::Log::Info("menus", "hotdog deactivated");
    _running = false;
}

void Hotdog::Update() {
    if (!_running) return;
    _sinceHeal += Platform::Time::deltaTime();
    if (_sinceHeal < HEAL_INTERVAL) return;
    // Subtracting keeps the remainder: at 4.1 seconds the next interval starts with 0.1 already
    // counted. The interval is spent even when there is no living decoy to heal.
    _sinceHeal -= HEAL_INTERVAL;
    const Character* character = PLAYER ? PLAYER->character.Get() : nullptr;
    Dicer* decoy = character != nullptr ? character->_dummy.Get() : nullptr;
    if (decoy != nullptr && decoy->isAlive()) decoy->hp = std::min(decoy->maxHp(), decoy->hp + HEAL);
}

}  // namespace Orvane
