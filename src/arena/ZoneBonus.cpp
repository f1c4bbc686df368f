/*
 * Runs a reward pad from its icon to its single use. A collider entering the trigger reaches
 * OnDiceEnter, PlayerDiceOf filters out everything but the player's dice, a copy of the template
 * is placed under the map, and UseUp removes the zone and raises OnUsed. Derived zones override
 * the handlers and reuse PlayerDiceOf and UseUp.
 */
#include "arena/ZoneBonus.h"

#include "core/Game.h"
#include "core/Map.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace Orvane {

void ZoneBonus::Start() {
    Platform::Image* image = _image.Get();
    if (image == nullptr) return;
    if (!_spriteBonus) {
        // With no sprite the image is switched off, so no blank icon shows.
        image->SetEnabled(false);
        return;
    }
    image->SetSprite(_spriteBonus.Get());
    if (_activateOverrideColor) image->color = _color;
}

Dice* ZoneBonus::PlayerDiceOf(const Platform::Collider& other) {
    const Platform::GameObject* object = other.gameObject();
    if (object->tag() != "Dice") return nullptr;
    // The tagged collider is the die's body; the die itself sits on it or above it.
    Dice* dice = object->GetComponentInParent<Dice>();
    const Player* player = PLAYER.Get();
    if (dice == nullptr || player == nullptr || !player->character) return nullptr;
    return dice->Owner() == player->character.Get() ? dice : nullptr;
}

void ZoneBonus::OnDiceEnter(Platform::Collider& other) {
    const Platform::GameObject* original = _spawnTemplate.Get();
    // Without a template the zone is not used up here, so a derived handler that calls this one
    // first can still do its own work and use it up itself.
    if (original == nullptr || PlayerDiceOf(other) == nullptr) return;
    Platform::GameObject* spawned =
        Platform::Instantiate(*original, transform()->position(), original->transform()->rotation());
    const Game* game = GAME.Get();
    if (spawned != nullptr && game != nullptr && game->map() != nullptr)
        spawned->transform()->SetParent(game->map()->transform(), true);
    UseUp(spawned);
}

void ZoneBonus::OnDiceSummonMonster(Monster*) { Platform::Log::Info("arena", "On est dans le parent"); }

void ZoneBonus::UseUp(Platform::GameObject* spawned) {
    Platform::Object::Destroy(gameObject());
    // Several dice can get here before the object is gone; only the first raises OnUsed, with its
    // own spawn.
    if (_used) return;
    _used = true;
    OnUsed.Raise(this, spawned);
}

}  // namespace Orvane
