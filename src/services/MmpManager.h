#pragma once

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/services/EventLog.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The attribution services: started once the advertisement service is ready, then sent events by name. Events go to
// the local attribution log (analytics/tenjin.jsonl in the data directory); those sent before the start wait for it.
class MmpManager : public BaseManager {
public:
    static constexpr const char* FILE_NAME = "analytics/tenjin.jsonl";

    // Raised once the attribution services are started.
    Platform::Event<> OnMmpsInit;

    int ExecutionOrder() const override { return -15; }

    void Init();
    bool isInit() const { return _init; }
    void SendEvent(const std::string& name);
    const Platform::EventLog& sentEvents() const { return _attribution; }

protected:
    void Awake() override;

private:
    Platform::EventLog _attribution;
    std::vector<std::string> _waiting;
    bool _init = false;
};

}  // namespace Orvane::GameShell
