#pragma once

#include "core/SingleInstance.h"
#include "menus/Module.h"
#include "platform/scene/Scene.h"

namespace Orvane {

// Single-instance module: a second instance removes only itself; the holder clears the instance when destroyed.
template <class T>
class ISingleton : public Module, public SingleInstance<T> {
protected:
    void Awake() override {
        NQBehaviour::Awake();
        if (!SingleInstance<T>::Claim(static_cast<T*>(this))) Platform::Object::Destroy(this);
    }
    void OnDestroy() override {
        NQBehaviour::OnDestroy();
        if (SingleInstance<T>::Holds(static_cast<T*>(this))) SingleInstance<T>::ResetInstance();
    }
};

}  // namespace Orvane
