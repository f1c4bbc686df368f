#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class IDestructible;

// A contact zone that destroys the destructible objects touching it.
class Kill : public NQBehaviour {
public:
    // Spawned at the contact point of each kill, when set.
    Platform::Ref<Platform::GameObject> fx;
    bool ejection = false;
    int force = 0;
    // Never acted on.
    Platform::Ref<Platform::GameObject> origin;

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    void Strike(Platform::GameObject& object, IDestructible& destructible, const Platform::Vector3& contactPoint);
};

}  // namespace Orvane
