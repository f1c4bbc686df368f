#include "arena/RewardDice.h"

#include "combat/MonsterDice.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Player.h"
#include "platform/math/Vector3.h"

namespace Orvane {

void RewardDice::Start() {
    Dice* dice = GetComponent<Dice>();
    const Player* player = PLAYER.Get();
    Character* character = player != nullptr ? player->character.Get() : nullptr;
    if (dice == nullptr || character == nullptr) return;
    if (const MonsterDice* faces = character->MonsterDiceReserve()) dice->CopyDice(*faces);
    dice->SetOwner(character);
    // Straight up: it comes down where the zone was.
    dice->Throw(Platform::Vector3::zero());
}

}  // namespace Orvane
