/*
 * Raises the decoy's maximum hit points while the bonus runs and puts them back afterwards.
 * _baseMaxHp keeps the original value and doubles as the flag: above 0 means boosted, so a
 * repeated Activate cannot multiply twice and a Deactivate without a boost does nothing.
 */
#include "menus/Bear.h"

#include <algorithm>

#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/base/Log.h"

namespace Orvane {

namespace {
Dicer* Decoy() {
    const Character* character = NQBehaviour::PLAYER ? NQBehaviour::PLAYER->character.Get() : nullptr;
    return character != nullptr ? character->_dummy.Get() : nullptr;
}
}  // namespace

void Bear::Activate() {
    Platform::Log::Info("menus", "bear activated");
    Dicer* decoy = Decoy();
    if (decoy == nullptr || _baseMaxHp > 0) return;
    _baseMaxHp = decoy->maxHp();
    decoy->SetMaxHp(_baseMaxHp * HP_MULTIPLIER);
    decoy->hp = decoy->maxHp();
}

void Bear::Deactivate() {
    Platform::Log::Info("menus", "bear deactivated");
    Dicer* decoy = Decoy();
    if (decoy == nullptr || _baseMaxHp <= 0) return;
    decoy->SetMaxHp(_baseMaxHp);
    // Only hit points above the restored maximum are cut: with a base of 100, 130 becomes 100 and
    // 80 stays 80.
    decoy->hp = std::min(decoy->hp, _baseMaxHp);
    _baseMaxHp = 0;
}

}  // namespace Orvane
