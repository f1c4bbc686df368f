#pragma once

#include "core/NQBehaviour.h"

namespace Orvane {

// Anything on the arena with hit points: the dicers, the decoy and every monster.
class ADamageable : public NQBehaviour {
public:
    // While set, damage is ignored.
    bool _hasShield = false;
    float hp = 3;

    float maxHp() const { return _maxHp; }
    void SetMaxHp(float value) { _maxHp = value; }
    bool isAlive() const { return hp > 0; }

    virtual void TakeDamage(float damage);
    // Hit points to zero and the object destroyed at the end of the frame.
    virtual void Die();

protected:
    void Awake() override;

private:
    float _maxHp = 0;
};

}  // namespace Orvane
