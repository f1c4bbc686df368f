#pragma once

#include <string_view>

#include "combat/ADamageable.h"
#include "combat/AMonsterBehaviour.h"
#include "combat/AgentController.h"
#include "dice/Dicer.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// What every fighter shares: a side, a reach, a blow with its cooldown, a behaviour that picks targets and a
// controller that walks it over the navigation mesh.
class AMonster : public ADamageable {
public:
    // The authored attack speed is divided by this at creation to give the cooldown in seconds.
    static constexpr float COOLDOWN_DIVISOR = 1.5f;

    float range = 5;
    // Cooldown between swings as authored; shortened by COOLDOWN_DIVISOR at creation.
    float attackSpeed = 1;
    int damages = 1;
    bool canAttack = true;
    int DifficultyLevel = 0;

    Dicer* Owner() const { return _owner.Get(); }
    AMonsterBehaviour* aMonsterBehaviour() const { return _aMonsterBehaviour.Get(); }
    AgentController* agentController() const { return _agentController.Get(); }
    bool isActive() const { return _isActive; }
    void SetIsActive(bool value) { _isActive = value; }

    virtual void Active();
    virtual void Victory();
    // Starts a swing; the animation lands it through HitTarget.
    virtual void Attack();
    virtual void SetIdle();
    // The side that summoned the monster.
    virtual void SetOwner(Dicer* dicer);

    void MoveTo(const Platform::Vector3& position);
    bool IsTargetInRange() const;
    void HitTarget();
    void SetRange(float multiplier);

    void TakeDamage(float damage) override;
    bool CallMethod(std::string_view name) override;

protected:
    void Awake() override;

private:
    Platform::Ref<Dicer> _owner;
    Platform::Ref<AMonsterBehaviour> _aMonsterBehaviour;
    Platform::Ref<AgentController> _agentController;
    bool _isActive = false;
};

}  // namespace Orvane
