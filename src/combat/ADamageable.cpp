#include "combat/ADamageable.h"

#include "services/VibrationManager.h"

namespace Orvane {

void ADamageable::Awake() {
    NQBehaviour::Awake();
    _maxHp = hp;
}

void ADamageable::TakeDamage(float damage) {
    if (_hasShield) return;
    // A dead object takes no damage, so it dies only once.
    if (hp <= 0) return;
    hp -= damage;
    if (hp <= 0) {
        if (auto* vibration = GameShell::VibrationManager::Current()) vibration->SoftImpact(0.03f, "");
        Die();
    }
}

void ADamageable::Die() {
    hp = 0;
    Platform::Object::Destroy(gameObject());
}

}  // namespace Orvane
