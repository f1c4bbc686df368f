#pragma once

#include "combat/AMonster.h"
#include "platform/anim/Animator.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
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

    // Number of the victory sound "Monster<monsterId>".
    int monsterId = 0;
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
    void SetOwner(Dicer* dicer) override;

    // Multiplies damage (floored), hit points (keeping the fraction left) and speed.
    void BoostStats(float hpMultiplier, float speedMultiplier, float attackMultiplier);
    void BoostHP(float hpMultiplier);
    // Replaces this monster by its evolution, grown in where it stood. Only for a monster with an evolution.
    void Evolve();

    const Platform::Vector3& baseScale() const { return _baseScale; }
    Platform::Rigidbody* rigidbody() const { return _rigidbody.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroyNotQuitting() override;

private:
    void SetSpeed(float speedMultiplier);

    Platform::Ref<Platform::Animator> _animator;
    Platform::Vector3 _baseScale = Platform::Vector3::one();
    Platform::Ref<Platform::SpriteRenderer> _disk;
    Platform::Ref<Platform::Rigidbody> _rigidbody;
};

}  // namespace Orvane
