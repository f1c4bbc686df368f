#pragma once

#include "combat/AMonster.h"
#include "combat/HitFlash.h"
#include "combat/SideDress.h"
#include "platform/anim/Animator.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The one concrete fighter: animation, hit and death effects, its side's colour on the ground disk, stat boosts and
// evolution into a stronger monster.
class Monster : public AMonster {
public:
    // Authored look of a monster; only the two effects are read in play.
    struct MonsterCustomization {
        Platform::Color color;
        Platform::Color uiColor;
        Platform::Ref<Platform::Sprite> spriteMonster;
        Platform::Ref<Platform::SpriteRenderer> disk;
        Platform::Ref<Platform::GameObject> fxDeath;
        Platform::Ref<Platform::GameObject> fxHit;
    };

    // The opponent's monsters never evolve into monsters above this level; the rarity buff boosts them instead.
    static constexpr int MAX_OPPONENT_EVOLUTION_LEVEL = 4;

    // Number of the victory sound "Monster<monsterId>".
    int monsterId = 0;
    // Particles on the monster itself, played and stopped by the buffs.
    Platform::Ref<Platform::ParticleSystem> _fxRage;
    Platform::Ref<Platform::ParticleSystem> _fxShield;
    Platform::Ref<Platform::ParticleSystem> _fxHeal;
    Platform::Ref<Platform::GameObject> _evolution;
    Platform::Ref<Platform::GameObject> _vfxSmokeExplo;
    MonsterCustomization monsterCustomization;
    // Raised once, when the monster starts dying.
    Platform::Event<Monster*> OnDeath;

    void TakeDamage(float damage) override;
    void Die() override;
    void Active() override;
    void Victory() override;
    void Attack() override;
    // Out of the fight (the tornado), with its hit-point bar hidden.
    void SetIdle() override;
    void SetOwner(Dicer* dicer) override;
    // Hides the first hit-point bar on the monster or below it.
    void HideHpBar();

    // Multiplies damage (floored), hit points (keeping the fraction left) and speed.
    void BoostStats(float hpMultiplier, float speedMultiplier, float attackMultiplier);
    void BoostHP(float hpMultiplier);
    // Replaces this monster by its evolution, grown in where it stood. Only for a monster with an evolution.
    void Evolve();

    // The buff reactions. Each application of a timed one runs its own timer, so applications overlap.
    // Hit points back to the maximum over half a second.
    void Heal();
    // Damage ignored for 2 s.
    void Shield();
    // Twice the attack rate and a faster animation for 5 s.
    void Rage();
    // 16 times the speed for 2.5 s (the agent's speed is multiplied twice), or until the next landed blow.
    void Sprint();
    // 1.5 times the size, reach, hit points and damage for 5 s.
    void Grow();
    // Spins, rises and shrinks out of play, then evolves; a monster that may not evolve is boosted instead.
    void Rarity();
    // In the rarity buff's animation, waiting to evolve.
    bool IsEvolving() const { return _isEvolving; }

    const Platform::Vector3& baseScale() const { return _baseScale; }
    Platform::Rigidbody* rigidbody() const { return _rigidbody.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnDestroyNotQuitting() override;

private:
    void SetSpeed(float speedMultiplier);
    // The grow and its inverse: size, reach, hit points and damage by `multiplier`.
    void ScaleBy(float multiplier);
    // The rarity buff evolves only the player's monsters into any level, the opponent's up to
    // MAX_OPPONENT_EVOLUTION_LEVEL.
    bool MayEvolve() const;
    // Out of play while the rarity animation runs.
    void TakeOutOfPlay();

    Platform::Ref<Platform::Animator> _animator;
    Platform::Vector3 _baseScale = Platform::Vector3::one();
    Platform::Ref<Platform::SpriteRenderer> _disk;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
    // The look's hit flash and side colours, when the template has them.
    Platform::Ref<HitFlash> _hitFlash;
    Platform::Ref<SideDress> _sideDress;
    bool _isEvolving = false;
};

}  // namespace Orvane
