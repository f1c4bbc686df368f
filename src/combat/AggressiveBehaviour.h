#pragma once

#include "combat/AMonster.h"
#include "combat/AMonsterBehaviour.h"
#include "dice/Dicer.h"

namespace Orvane {

// Chases and strikes the closest enemy. An opponent's monster prefers the player's monsters within _priorityRange
// to the player's side itself.
class AggressiveBehaviour : public AMonsterBehaviour {
public:
    void OnDamageTaken() override { Aggro(); }
    void OnDamageInflicted() override { Aggro(); }
    void Aggro() override;

protected:
    void Awake() override;
    void Start() override;
    void Action() override;

private:
    Platform::Transform* GetClosestEnemy() const;

    Platform::Ref<Dicer> _owner;
    float _priorityRange = 10;
};

}  // namespace Orvane
