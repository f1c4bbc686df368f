#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Ref.h"
#include "platform/services/EventLog.h"
#include "services/BaseManager.h"
#include "services/MmpBaseManager.h"

namespace Orvane::GameShell {

// The attribution services: started once the advertisement service is ready, then sent events by name and the
// player's consent, each in turn. The only one is the attribution component on the same object when MmpTenjin is
// set; events sent before the start wait for it.
class MmpManager : public BaseManager {
public:
    // Raised once the attribution services are started.
    Platform::Event<> OnMmpsInit;

    int ExecutionOrder() const override { return -15; }

    void Init();
    bool isInit() const { return _init; }
    void SendEvent(const std::string& name);
    void SetConsent(bool consent);
    // What the attribution service recorded (nothing without one).
    const Platform::EventLog& sentEvents() const;

protected:
    void Awake() override;

private:
    std::vector<Platform::Ref<MmpBaseManager>> _components;
    std::vector<std::string> _waiting;
    bool _init = false;
};

}  // namespace Orvane::GameShell
