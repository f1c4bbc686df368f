#include "arena/ZoneBonus_DiceMultiplier.h"

#include "core/Game.h"
#include "core/Map.h"
#include "dice/Dice.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void ZoneBonus_DiceMultiplier::OnDiceEnter(Platform::Collider& other) {
    ZoneBonus::OnDiceEnter(other);
    Dice* dice = PlayerDiceOf(other);
    if (dice == nullptr) return;
    Dice* copy = Platform::Instantiate(*dice, transform()->position(), dice->transform()->rotation());
    if (copy == nullptr) return;
    const Game* game = GAME.Get();
    if (game != nullptr && game->map() != nullptr) copy->transform()->SetParent(game->map()->transform(), true);
    // The copy already shows the faces of the die, evolved if the owner's dice are: giving it the owner again would
    // evolve them a second time (a hobgoblin face into an orc).
    if (copy->Owner() != dice->Owner()) copy->SetOwner(dice->Owner());
    copy->Activate(true);
    if (auto* body = copy->GetComponent<Platform::Rigidbody>())
        body->AddForce(transform()->forward() * -_spawnForce, Platform::ForceMode::Impulse);
    UseUp(copy->gameObject());
}

}  // namespace Orvane
