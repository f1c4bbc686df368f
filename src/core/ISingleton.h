#pragma once

#include "menus/Module.h"
#include "platform/scene/Scene.h"

namespace Orvane {

// Single-instance module: a second instance removes only itself; the holder clears the instance when destroyed.
template <class T>
class ISingleton : public Module {
public:
    static T* Instance() { return _instance.Get(); }
    static void ResetInstance() { _instance.Reset(); }

protected:
    void Awake() override {
        NQBehaviour::Awake();
        if (_instance) {
            Platform::Object::Destroy(this);
            return;
        }
        _instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        NQBehaviour::OnDestroy();
        if (_instance == static_cast<T*>(this)) ResetInstance();
    }

private:
    static inline Platform::Ref<T> _instance;
};

}  // namespace Orvane
