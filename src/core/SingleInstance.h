#pragma once

#include "platform/scene/Ref.h"

namespace Orvane {

// The slot of a component type that allows one live instance at a time. A destroyed holder no longer counts, so a
// later instance may claim the slot.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return _instance.Get(); }
    static void ResetInstance() { _instance.Reset(); }

protected:
    // Takes the slot for `candidate`; false, leaving the slot as it is, when a live instance already holds it.
    static bool Claim(T* candidate) {
        if (_instance) return false;
        _instance = candidate;
        return true;
    }
    static bool Holds(const T* candidate) { return _instance.Get() == candidate; }

private:
    static inline Platform::Ref<T> _instance;
};

}  // namespace Orvane
