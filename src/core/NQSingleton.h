#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Scene.h"

namespace Orvane {

// Single-instance component: a second instance removes its whole scene object on creation. A destroyed holder no
// longer counts, so a later instance takes its place.
template <class T>
class NQSingleton : public NQBehaviour {
public:
    static T* Instance() { return _instance.Get(); }
    static void ResetInstance() { _instance.Reset(); }

protected:
    void Awake() override {
        NQBehaviour::Awake();
        if (_instance) {
            Platform::Object::Destroy(gameObject());
            return;
        }
        _instance = static_cast<T*>(this);
    }

private:
    static inline Platform::Ref<T> _instance;
};

}  // namespace Orvane
