/*
 * Runs a fighter from its growing in to its death or its replacement by an evolution. It starts as
 * a trigger, and the code that scales it up calls Active when the growth ends. Growth, hit
 * reaction, death and the rarity animation are tweens on the same transform, so finishing those
 * tweens, as TakeDamage and ScaleBy do, also runs their completion steps at once. Timed buffs
 * change the stats directly and schedule the reverse change, so each undo must mirror what was
 * applied. _baseScale is the resting size that hits and size changes work from.
 */
#include "combat/Monster.h"

#include <cmath>

#include "combat/AgentController.h"
#include "combat/HpBar.h"
#include "combat/FighterRegistry.h"
#include "combat/ManagerMonsterDeathEvent.h"
#include "combat/SpawnEffect.h"
#include "dice/Character.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "services/SoundManager.h"

namespace Orvane {

using Platform::Vector3;

namespace {
// Many monsters strike and fall at once in a big fight: one hit or one death sound for each such spacing is enough.
constexpr float HIT_SOUND_SPACING = 0.06f;
constexpr float DEATH_SOUND_SPACING = 0.1f;
constexpr float HEAL_TIME = 0.5f;
constexpr float SHIELD_TIME = 2.0f;
constexpr float RAGE_TIME = 5.0f;
constexpr float RAGE_ANIMATION_SPEED = 1.5f;
// Applied to attackSpeed, which acts as the time between attacks: half of it doubles the rate.
constexpr float RAGE_COOLDOWN_MULTIPLIER = 0.5f;
constexpr float SPRINT_TIME = 2.5f;
constexpr float SPRINT_MULTIPLIER = 4.0f;
constexpr float GROW_TIME = 5.0f;
constexpr float GROW_MULTIPLIER = 1.5f;
// Rounded up from two thirds because damage is floored: 2 damage grows to 3, and 3 times this
// floors back to 2, where a value just below two thirds could give 1.
constexpr float GROW_INVERSE = 0.6666667f;
constexpr float GROW_SCALE_TIME = 0.5f;
constexpr float RARITY_TURN_TIME = 0.3f;
constexpr float RARITY_RISE = 4.0f;
constexpr float RARITY_RISE_TIME = 0.55f;
// The same scale at which Evolve starts the new monster, so the swap shows no jump in size for a
// template of scale 1.
constexpr float RARITY_SCALE = 0.1f;
constexpr float RARITY_SCALE_TIME = 0.5f;
constexpr float RARITY_BOOST = 1.5f;

// An effect left unset is simply skipped, so a monster needs no particles to take a buff.
void Play(const Platform::Ref<Platform::ParticleSystem>& effect) {
    if (effect) effect->Play();
}

void Stop(const Platform::Ref<Platform::ParticleSystem>& effect) {
    if (effect) effect->Stop();
}
}  // namespace

void Monster::Awake() {
    AMonster::Awake();
    FighterRegistry::Of(*gameObject()->scene()).Add(*this);
    // Read before anything rescales the monster: Evolve shrinks the fresh copy to 0.1 and then
    // grows it back to this.
    _baseScale = transform()->localScale();
    _rigidbody = GetComponent<Platform::Rigidbody>();
    _animator = gameObject()->GetComponentInChildren<Platform::Animator>(true);
    _disk = gameObject()->GetComponentInChildren<Platform::SpriteRenderer>(true);
    _hitFlash = GetComponent<HitFlash>();
    _sideDress = GetComponent<SideDress>();
    // While it grows in, the monster neither pushes nor blocks anything.
    if (auto* collider = GetComponent<Platform::Collider>()) collider->SetIsTrigger(true);
}

void Monster::Start() {
    // Left to Start because the relay publishes itself in its own Awake. Without a relay the
    // monster's OnDeath still works for direct listeners.
    if (ManagerMonsterDeathEvent* relay = ManagerMonsterDeathEvent::Instance.Get()) relay->RequestSubscribe(this);
}

void Monster::OnDestroy() {
    AMonster::OnDestroy();
    if (FighterRegistry* fighters = FighterRegistry::Find(*this)) fighters->Remove(*this);
}

// Also ends the rarity spin, which loops without end.
void Monster::OnDestroyNotQuitting() { Platform::Tweens::Kill(transform()); }

void Monster::TakeDamage(float damage) {
    AMonster::TakeDamage(damage);
    // A shielded hit gives no sound, effect or flash and leaves the running tweens alone.
    if (_hasShield) return;
    GameShell::SoundManager::Effect("Hit", 1, 1, "", HIT_SOUND_SPACING);
    SpawnEffect(monsterCustomization.fxHit.Get(), transform()->position() + Vector3(0, 1.5f, 0));
    if (_hitFlash) _hitFlash->Flash();
    // Finishing what runs now is visible on purpose: a killing blow completes the death at once, a hit during the
    // summoning growth activates the monster at once.
    Platform::Tweens::Complete(transform());
    // A quick dip to 1/1.1, about 91% of the resting size, and back on the second loop. It has to
    // start after the Complete above, which would otherwise finish it at once.
    Platform::Tweens::Scale(transform(), _baseScale / 1.1f, 0.25f).SetLoops(2, Platform::LoopType::Yoyo);
}

void Monster::Die() {
    if (_animator) _animator->Rebind();
    // The monster may be gone before the tween ends, so the callback holds a Ref and checks it.
    Platform::Ref<Monster> self = this;
    Platform::Tweens::Scale(transform(), Vector3::zero(), 0.2f).OnComplete([self] {
        Monster* monster = self.Get();
        if (monster == nullptr) return;
        SpawnEffect(monster->monsterCustomization.fxDeath.Get(), monster->transform()->position());
        // Named explicitly to bypass this override, which would start the death over again.
        monster->ADamageable::Die();
    });
    GameShell::SoundManager::Effect("Death", 1, 1, "", DEATH_SOUND_SPACING);
    // Raised as the shrinking starts, so listeners hear of the death before ADamageable::Die runs,
    // up to 0.2 s later.
    OnDeath.Raise(this);
}

// Ends the growing-in that Awake set up: the collider becomes solid and the walk begins.
void Monster::Active() {
    AMonster::Active();
    if (_animator) _animator->SetBool("walk", true);
    if (auto* collider = GetComponent<Platform::Collider>()) collider->SetIsTrigger(false);
}

void Monster::Victory() {
    AMonster::Victory();
    const std::string cry = "Monster" + std::to_string(monsterId);
    // A random delay of up to a second spreads out the cries of a winning group. The name is
    // captured by value, so the callback reads nothing from the monster.
    InvokeCallback(Platform::Random::Range(0.0f, 1.0f), [cry] {
        GameShell::SoundManager::Effect(cry, 1, Platform::Random::Range(1.4f, 1.8f), "", 0.03f);
    });
    if (_animator) _animator->SetBool("walk", false);
}

void Monster::Attack() {
    AMonster::Attack();
    if (_animator) _animator->SetTrigger("attack");
}

void Monster::SetIdle() {
    AMonster::SetIdle();
    HideHpBar();
}

void Monster::HideHpBar() {
    if (HpBar* bar = gameObject()->GetComponentInChildren<HpBar>(true)) bar->gameObject()->SetActive(false);
}

void Monster::SetOwner(Dicer* dicer) {
    AMonster::SetOwner(dicer);
    if (_rigidbody) _rigidbody->SetPassThroughGroup(Dicer::PassThroughGroupOf(dicer));
    if (FighterRegistry* fighters = FighterRegistry::Find(*this)) fighters->OwnerChanged();
    // A monster without an owner still gets its pass-through group and registry entry updated
    // above, but keeps the colours it had.
    if (dicer == nullptr) return;
    if (_sideDress) _sideDress->Wear(dicer->Color());
    if (!_disk) return;
    Platform::Color color = dicer->Color();
    color.a = 0.7f;
    _disk->color = color;
}

void Monster::BoostStats(float hpMultiplier, float speedMultiplier, float attackMultiplier) {
    // The fraction is dropped at each boost: 5 damage times 1.5 is 7.5 and is stored as 7.
    damages = static_cast<int>(std::floor(static_cast<float>(damages) * attackMultiplier));
    BoostHP(hpMultiplier);
    SetSpeed(speedMultiplier);
}

void Monster::BoostHP(float hpMultiplier) {
    // Without hit points at creation there is no fraction to keep.
    if (maxHp() <= 0) return;
    // Needs the old maximum, so it comes before SetMaxHp. With 5 of 10 hit points and a multiplier
    // of 1.5 this gives 15 * 0.5 = 7.5 of 15.
    hp = (maxHp() * hpMultiplier) * (hp / maxHp());
    SetMaxHp(maxHp() * hpMultiplier);
}

// Multiplies the current speed rather than an original one, so a boost is undone by its
// reciprocal. A monster without an agent is left as it is.
void Monster::SetSpeed(float speedMultiplier) {
    if (AgentController* controller = agentController())
        controller->SetSpeed(controller->GetSpeed() * speedMultiplier, false, -1);
}

void Monster::Evolve() {
    Platform::GameObject* evolutionTemplate = _evolution.Get();
    if (evolutionTemplate == nullptr) return;
    Platform::Object::Destroy(gameObject());
    Platform::Transform* parent = transform()->parent();
    const Vector3 position = transform()->position();

    Platform::GameObject* copy =
        Platform::Instantiate(*evolutionTemplate, position, Platform::Quaternion::identity(), parent);
    Monster* evolved = copy != nullptr ? copy->GetComponent<Monster>() : nullptr;
    if (evolved == nullptr) return;
    evolved->transform()->SetLocalScale(Vector3::one() * 0.1f);
    // The copy takes over the owner before its growth ends, so it already belongs to a side when
    // Active runs.
    evolved->SetOwner(Owner());

    if (Platform::GameObject* smoke = _vfxSmokeExplo.Get()) {
        Platform::GameObject* burst = Platform::Instantiate(*smoke, position, smoke->transform()->rotation(), parent);
        if (burst != nullptr) burst->transform()->SetLocalScale(Vector3::one() * 2);
    }

    Platform::Ref<Monster> grown = evolved;
    Platform::Tweens::Scale(evolved->transform(), evolved->baseScale(), 0.15f).OnComplete([grown] {
        if (Monster* monster = grown.Get()) monster->Active();
    });
}

void Monster::Heal() {
    // A heal never brings back a monster that is already dying.
    Platform::Tweens::To(
        this, [this] { return hp; },
        [this](float value) {
            if (hp > 0) hp = value;
        },
        maxHp(), HEAL_TIME)
        .SetEase(Platform::Ease::Linear);
    Play(_fxHeal);
}

void Monster::Shield() {
    Play(_fxShield);
    _hasShield = true;
    InvokeCallback(SHIELD_TIME, [this] {
        Stop(_fxShield);
        _hasShield = false;
    });
}

void Monster::Rage() {
    if (_animator) _animator->SetSpeed(RAGE_ANIMATION_SPEED);
    attackSpeed *= RAGE_COOLDOWN_MULTIPLIER;
    Play(_fxRage);
    InvokeCallback(RAGE_TIME, [this] {
        if (_animator) _animator->SetSpeed(1);
        // Dividing, instead of restoring a saved value, lets overlapping rages unwind: 1 goes to
        // 0.5 and 0.25, then back to 0.5 and 1.
        attackSpeed /= RAGE_COOLDOWN_MULTIPLIER;
        Stop(_fxRage);
    });
}

void Monster::Sprint() {
    SetSpeed(SPRINT_MULTIPLIER);
    BoostStats(1, SPRINT_MULTIPLIER, 1);
    InvokeCallback(SPRINT_TIME, [this] {
        // Two steps of 1/4 reverse the two multiplications by 4 above.
        SetSpeed(1 / SPRINT_MULTIPLIER);
        BoostStats(1, 1 / SPRINT_MULTIPLIER, 1);
    });
}

void Monster::Grow() {
    ScaleBy(GROW_MULTIPLIER);
    InvokeCallback(GROW_TIME, [this] { ScaleBy(GROW_INVERSE); });
}

void Monster::ScaleBy(float multiplier) {
    _baseScale = _baseScale * multiplier;
    // What runs on the transform is finished rather than dropped: a summoning growth still activates the monster,
    // a rarity animation still evolves it, as a hit would have them do.
    Platform::Tweens::Kill(transform(), true);
    // Started after the Kill, which would otherwise finish this tween as well, and aimed at the
    // size already updated above.
    Platform::Tweens::Scale(transform(), _baseScale, GROW_SCALE_TIME);
    range *= multiplier;
    BoostStats(multiplier, 1, multiplier);
}

bool Monster::MayEvolve() const {
    const Platform::GameObject* evolution = _evolution.Get();
    const Monster* evolved = evolution != nullptr ? evolution->GetComponent<Monster>() : nullptr;
    if (evolved == nullptr) return false;
    // With no player or no character the monster counts as an opponent's: an evolution of level 4
    // is allowed, one of level 5 is not.
    const Player* player = PLAYER.Get();
    const bool ownedByPlayer = player != nullptr && player->character && Owner() == player->character.Get();
    return ownedByPlayer || evolved->DifficultyLevel <= MAX_OPPONENT_EVOLUTION_LEVEL;
}

void Monster::Rarity() {
    // A second rarity buff during the animation would evolve the monster twice.
    if (_isEvolving) return;
    if (!MayEvolve()) {
        BoostStats(RARITY_BOOST, RARITY_BOOST, RARITY_BOOST);
        return;
    }
    // Nothing sets this back, since the animation ends in replacement or death.
    _isEvolving = true;
    TakeOutOfPlay();
    Platform::Transform* t = transform();
    // Relative full turns, repeated until the transform's tweens are killed.
    Platform::Tweens::Rotate(t, Vector3(0, 360, 0), RARITY_TURN_TIME, Platform::RotateMode::FastBeyond360)
        .SetRelative()
        .SetEase(Platform::Ease::InSine)
        .SetLoops(-1, Platform::LoopType::Restart);
    Platform::Tweens::MoveY(t, t->position().y + RARITY_RISE, RARITY_RISE_TIME);
    Platform::Ref<Monster> self = this;
    Platform::Tweens::Scale(t, RARITY_SCALE, RARITY_SCALE_TIME)
        .SetEase(Platform::Ease::InOutBack)
        .OnComplete([self] {
            // A blow that kills the monster mid-animation completes this tween too: the dead do not evolve.
            if (Monster* monster = self.Get(); monster != nullptr && monster->isAlive()) monster->Evolve();
        });
}

// Stops the monster and its agent, so that neither acts while Rarity's tweens lift and shrink the
// transform.
void Monster::TakeOutOfPlay() {
    SetIsActive(false);
    SetEnabled(false);
    if (AgentController* controller = agentController()) {
        controller->Disable();
        controller->SetEnabled(false);
    }
    // The pose freezes.
    if (_animator) _animator->SetEnabled(false);
}

}  // namespace Orvane
