#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class AMonster;

// Decides whom a monster fights. The monster notifies it when it is hurt and when it lands a blow.
class AMonsterBehaviour : public NQBehaviour {
public:
    // None when nothing is chosen or the chosen object is gone.
    Platform::Transform* target() const { return _target.Get(); }
    void SetTarget(Platform::Transform* value) { _target = value; }

    virtual void OnDamageTaken() {}
    virtual void OnDamageInflicted() {}
    virtual void Aggro() {}

protected:
    void Awake() override;
    // Skipped while a full-screen advertisement is on screen.
    void Update() override;
    virtual void Action() {}

    Platform::Ref<AMonster> aMonster;

private:
    Platform::Ref<Platform::Transform> _target;
};

}  // namespace Orvane
