/*
 * Makes a copy and schedules its destruction with a callback on this component, handing the copy
 * back at once.
 */
#include "arena/TemporaryInstantiate.h"

#include "platform/scene/Scene.h"

namespace Orvane {

Platform::GameObject* TemporaryInstantiate::Instantiate(const Platform::GameObject& original,
                                                        const Platform::Vector3& position,
                                                        const Platform::Quaternion& rotation, float time) {
    Platform::GameObject* copy = Platform::Instantiate(original, position, rotation);
    if (copy == nullptr) return nullptr;
    // The callback holds a Ref and tests it when it fires, because the copy may have been
    // destroyed before its time ran out.
    InvokeCallback(time, [instance = Platform::Ref<Platform::GameObject>(copy)] {
        if (instance) Platform::Object::Destroy(instance.Get());
    });
    return copy;
}

}  // namespace Orvane
