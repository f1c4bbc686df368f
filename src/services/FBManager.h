#pragma once

#include "platform/services/EventLog.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The social network's SDK, started on creation when the configuration names the application. The SDK is local: it
// records the application's activation in analytics/facebook.jsonl in the data directory.
class FBManager : public BaseManager {
public:
    static constexpr const char* FILE_NAME = "analytics/facebook.jsonl";

    int ExecutionOrder() const override { return -15; }

    bool IsInitialized() const { return _initialized; }
    const Platform::EventLog& sentEvents() const { return _sdk; }

protected:
    void Awake() override;

private:
    Platform::EventLog _sdk;
    bool _initialized = false;
};

}  // namespace Orvane::GameShell
