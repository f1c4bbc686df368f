#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::GameShell {

class NQManager;

// Base of every component of the service layer.
class BaseManager : public Platform::Component {
public:
    // The service root, set by the root on creation; every service reaches the others through it.
    static Platform::Ref<NQManager> NQMANAGER;
    // The cross-promotion component, none unless one registers.
    static Platform::Ref<Platform::Component> CROSSPROMO;

    void OnApplicationQuit() override { isQuitting = true; }

protected:
    void OnDestroy() override {
        if (!isQuitting) OnDestroyNotQuitting();
    }
    // Teardown that must not run while the application shuts down.
    virtual void OnDestroyNotQuitting() {}
    // The live root on this object or above it: a service of a second, discarded service object has none.
    NQManager* Root() const;

    bool isQuitting = false;
};

}  // namespace Orvane::GameShell
