/*
 * Implements the fighting that monsters share. Attack starts a swing and its cooldown, and
 * HitTarget, reached by name through CallMethod, lands the damage later. Walking and speed go
 * through the AgentController, the choice of target through the AMonsterBehaviour. MoveTo, Attack
 * and HitTarget do nothing while the monster is inactive or out of hit points.
 */
#include "combat/AMonster.h"

#include "combat/AMonsterBehaviour.h"
#include "combat/AgentController.h"
#include "dice/Dicer.h"
#include "dice/Player.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void AMonster::Awake() {
    ADamageable::Awake();
    _agentController = GetComponent<AgentController>();
    _aMonsterBehaviour = GetComponent<AMonsterBehaviour>();
    // An authored 3 becomes a cooldown of 2 s, so a higher value means slower attacks.
    attackSpeed /= COOLDOWN_DIVISOR;
    // Before the controller records its initial speed on its first frame.
    if (auto* agent = GetComponent<Platform::NavMeshAgent>()) agent->SetSpeed(agent->speed() * 2);
}

void AMonster::Active() { _isActive = true; }

void AMonster::MoveTo(const Platform::Vector3& position) {
    if (!_isActive || hp <= 0) return;
    if (AgentController* controller = agentController()) controller->GoTo(position, false, 0);
}

// The caller must make sure that there is a behaviour with a target, as HitTarget does. The limit
// is exclusive: a target at exactly `range` is out of reach.
bool AMonster::IsTargetInRange() const {
    const Platform::Transform* target = aMonsterBehaviour()->target();
    return Platform::Vector3::Distance(target->position(), transform()->position()) < range;
}

void AMonster::Attack() {
    if (!_isActive || hp <= 0) return;
    canAttack = false;
    // The monster stands still during the swing until HitTarget resets the speed.
    if (AgentController* controller = agentController()) controller->SetSpeed(0, false, -1);
    // The cooldown counts from the start of the swing.
    InvokeCallback(attackSpeed, [this] { canAttack = true; });
}

void AMonster::HitTarget() {
    if (!_isActive || hp <= 0) return;
    // Done before the target checks, so that a swing that misses or has lost its target still ends
    // the halt.
    if (AgentController* controller = agentController()) controller->ResetSpeed();
    AMonsterBehaviour* behaviour = aMonsterBehaviour();
    if (behaviour == nullptr) return;
    // The blow goes to whoever the behaviour chooses at the impact.
    behaviour->OnDamageInflicted();
    Platform::Transform* target = behaviour->target();
    if (target == nullptr) return;
    // The player's own seat is never struck; a target that left the reach during the swing is missed.
    if (PLAYER && target == PLAYER->transform()) return;
    if (!IsTargetInRange()) return;
    if (auto* damageable = target->gameObject()->GetComponent<ADamageable>()) damageable->TakeDamage(damages);
}

void AMonster::Victory() {
    if (AgentController* controller = agentController()) controller->SetSpeed(0, false, -1);
    _isActive = false;
    if (AMonsterBehaviour* behaviour = aMonsterBehaviour()) behaviour->SetEnabled(false);
}

// Tornado calls this every frame on the monsters it holds, so it must bear repetition. Unlike
// Victory it leaves `_isActive` as it was.
void AMonster::SetIdle() {
    if (AMonsterBehaviour* behaviour = aMonsterBehaviour()) behaviour->SetEnabled(false);
    if (AgentController* controller = agentController()) {
        controller->Disable();
        controller->SetEnabled(false);
    }
}

// Calls compound: a range of 5 doubled twice is 20. The multiplier must not be zero, as the
// controller gets its reciprocal.
void AMonster::SetRange(float multiplier) {
    range *= multiplier;
    if (AgentController* controller = agentController()) controller->SetRange(1 / multiplier);
}

void AMonster::TakeDamage(float damage) {
    ADamageable::TakeDamage(damage);
    // The behaviour is told even when a shield or death made the base ignore the damage, so this
    // call does not prove that hit points were lost.
    if (AMonsterBehaviour* behaviour = aMonsterBehaviour()) behaviour->OnDamageTaken();
}

void AMonster::SetOwner(Dicer* dicer) { _owner = dicer; }

bool AMonster::CallMethod(std::string_view name) {
    if (name != "HitTarget") return false;
    HitTarget();
    return true;
}

}  // namespace Orvane
