/*
 * Answers a summon by calling Rarity on the monster if the player's character owns it, then uses
 * the zone up, passing null because nothing was spawned.
 */
#include "arena/ZoneBonus_Evolve.h"

#include "combat/Monster.h"
#include "dice/Character.h"
#include "dice/Player.h"

namespace Orvane {

void ZoneBonus_Evolve::OnDiceSummonMonster(Monster* monster) {
    ZoneBonus::OnDiceSummonMonster(monster);
    const Player* player = PLAYER.Get();
    if (monster == nullptr || player == nullptr || !player->character) return;
    if (monster->Owner() != player->character.Get()) return;
    monster->Rarity();
    UseUp(nullptr);
}

}  // namespace Orvane
