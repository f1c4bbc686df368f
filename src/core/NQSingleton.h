#pragma once

#include "core/NQBehaviour.h"
#include "core/SingleInstance.h"
#include "platform/scene/Scene.h"

namespace Orvane {

// Single-instance component: a second instance removes its whole scene object on creation. A destroyed holder no
// longer counts, so a later instance takes its place.
template <class T>
class NQSingleton : public NQBehaviour, public SingleInstance<T> {
protected:
    void Awake() override {
        NQBehaviour::Awake();
        if (!SingleInstance<T>::Claim(static_cast<T*>(this))) Platform::Object::Destroy(gameObject());
    }
};

}  // namespace Orvane
