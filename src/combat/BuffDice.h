#pragma once

#include <vector>

#include "dice/Dice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "progression/Buff.h"

namespace Orvane {

class Monster;

// The die whose landing strengthens its owner's monsters around it: the top face names a buff through the buff
// catalog, whose effect shows where the die lies and whose reaction every friendly monster within RADIUS_EFFECT gets.
class BuffDice : public Dice {
public:
    static constexpr float RADIUS_EFFECT = 10;
    // A buff die counts as resting at a lower speed than other dice.
    static constexpr float THRESHOLD_MULTIPLIER = 0.8f;

    // Effect templates, spawned where the die lies when their buff lands.
    Platform::Ref<Platform::GameObject> _fxHeal;
    Platform::Ref<Platform::GameObject> _fxShield;
    Platform::Ref<Platform::GameObject> _fxSword;
    Platform::Ref<Platform::GameObject> _fxSprint;
    Platform::Ref<Platform::GameObject> _fxGrow;
    Platform::Ref<Platform::GameObject> _fxRarity;

    // Buff faces stay as they are when the die evolves.
    Platform::Sprite* GetEvolvedSprite(Platform::Sprite* sprite) override { return sprite; }

    // The effect template of `buff`; none for a value outside the six buffs.
    Platform::GameObject* EffectOf(Buff buff) const;

protected:
    void Awake() override;
    void OnSummon(Face* face) override;

private:
    void ApplyBuff(Buff buff);
    // One entry per collider of an own-side monster touching the sphere, in query order.
    std::vector<Monster*> MonstersInRange() const;
};

}  // namespace Orvane
