#include "arena/RewardDice.h"

#include "combat/MonsterDice.h"
#include "dice/Character.h"
#include "dice/Player.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void RewardDice::Start() {
    Platform::Object::Destroy(gameObject());
    const Player* player = PLAYER.Get();
    Character* character = player != nullptr ? player->character.Get() : nullptr;
    const MonsterDice* reserve = character != nullptr ? character->MonsterDiceReserve() : nullptr;
    if (reserve == nullptr) return;
    // The reserve die waits hidden in the hand: its copy comes out hidden too, and shows once placed.
    MonsterDice* dice = Platform::Instantiate(*reserve, transform()->position(), Platform::Quaternion::identity(),
                                              transform()->parent());
    if (dice == nullptr) return;
    dice->gameObject()->SetActive(true);
    // The hand's die already belongs to the character, its faces evolved if its dice are; only a stranger's is given.
    if (dice->Owner() != character) dice->SetOwner(character);
    // Straight up: it comes down where the zone was.
    dice->Throw(Platform::Vector3::zero());
}

}  // namespace Orvane
