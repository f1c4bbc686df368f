#include "combat/Monster.h"

#include <cmath>

#include "combat/AgentController.h"
#include "combat/ManagerMonsterDeathEvent.h"
#include "combat/SpawnEffect.h"
#include "dice/Dicer.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Vector3;

void Monster::Awake() {
    AMonster::Awake();
    _baseScale = transform()->localScale();
    _rigidbody = GetComponent<Platform::Rigidbody>();
    _animator = gameObject()->GetComponentInChildren<Platform::Animator>(true);
    _disk = gameObject()->GetComponentInChildren<Platform::SpriteRenderer>(true);
    // While it grows in, the monster neither pushes nor blocks anything.
    if (auto* collider = GetComponent<Platform::Collider>()) collider->SetIsTrigger(true);
}

void Monster::Start() {
    if (ManagerMonsterDeathEvent* relay = ManagerMonsterDeathEvent::Instance.Get()) relay->RequestSubscribe(this);
}

void Monster::OnDestroyNotQuitting() { Platform::Tweens::Kill(transform()); }

void Monster::TakeDamage(float damage) {
    AMonster::TakeDamage(damage);
    if (_hasShield) return;
    SpawnEffect(monsterCustomization.fxHit.Get(), transform()->position() + Vector3(0, 1.5f, 0));
    // Finishing what runs now is visible on purpose: a killing blow completes the death at once, a hit during the
    // summoning growth activates the monster at once.
    Platform::Tweens::Complete(transform());
    Platform::Tweens::Scale(transform(), _baseScale / 1.1f, 0.25f).SetLoops(2, Platform::LoopType::Yoyo);
}

void Monster::Die() {
    if (_animator) _animator->Rebind();
    Platform::Ref<Monster> self = this;
    Platform::Tweens::Scale(transform(), Vector3::zero(), 0.2f).OnComplete([self] {
        Monster* monster = self.Get();
        if (monster == nullptr) return;
        SpawnEffect(monster->monsterCustomization.fxDeath.Get(), monster->transform()->position());
        monster->ADamageable::Die();
    });
    OnDeath.Raise(this);
}

void Monster::Active() {
    AMonster::Active();
    if (_animator) _animator->SetBool("walk", true);
    if (auto* collider = GetComponent<Platform::Collider>()) collider->SetIsTrigger(false);
}

void Monster::Victory() {
    AMonster::Victory();
    if (_animator) _animator->SetBool("walk", false);
}

void Monster::Attack() {
    AMonster::Attack();
    if (_animator) _animator->SetTrigger("attack");
}

void Monster::SetOwner(Dicer* dicer) {
    AMonster::SetOwner(dicer);
    if (dicer == nullptr || !_disk) return;
    Platform::Color color = dicer->Color();
    color.a = 0.7f;
    _disk->color = color;
}

void Monster::BoostStats(float hpMultiplier, float speedMultiplier, float attackMultiplier) {
    damages = static_cast<int>(std::floor(static_cast<float>(damages) * attackMultiplier));
    BoostHP(hpMultiplier);
    SetSpeed(speedMultiplier);
}

void Monster::BoostHP(float hpMultiplier) {
    // Without hit points at creation there is no fraction to keep.
    if (maxHp() <= 0) return;
    hp = (maxHp() * hpMultiplier) * (hp / maxHp());
    SetMaxHp(maxHp() * hpMultiplier);
}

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

}  // namespace Orvane
