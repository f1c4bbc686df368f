#pragma once

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Collider;
class Image;
class Sprite;
}  // namespace Platform
class Dice;
class Monster;

// A one-shot pad that rewards the player: when one of the player's dice rolls into its trigger it spawns its
// template where it lies and is used up.
class ZoneBonus : public NQBehaviour {
public:
    Platform::Ref<Platform::GameObject> _spawnTemplate;
    // The icon shown on the zone, in `_image`; tinted by `_color` when `_activateOverrideColor`.
    Platform::Ref<Platform::Sprite> _spriteBonus;
    Platform::Ref<Platform::Image> _image;
    bool _activateOverrideColor = false;
    Platform::Color _color = Platform::Color::white();

    // Raised once, when the zone is first used up, with what it spawned (none when it spawned nothing).
    Platform::Event<ZoneBonus*, Platform::GameObject*> OnUsed;

    // A monster die summoned `monster` within 1 unit of the zone.
    virtual void OnDiceSummonMonster(Monster* monster);

    void OnTriggerEnter(Platform::Collider& other) override { OnDiceEnter(other); }

protected:
    void Start() override;
    // The contact handler: a collider entered the trigger.
    virtual void OnDiceEnter(Platform::Collider& other);
    // The die of the player's character that `other` belongs to; none for anything else.
    static Dice* PlayerDiceOf(const Platform::Collider& other);
    // Removes the zone at the end of the frame; dice entering before then still act.
    void UseUp(Platform::GameObject* spawned);

private:
    bool _used = false;
};

}  // namespace Orvane
