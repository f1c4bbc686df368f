#pragma once

#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The analytics SDK's start. The SDK is the local analytics log (see AnalyticsManager), whose only dependency is a
// writable data directory; checking it is the dependency check.
class FirebaseManager : public BaseManager {
public:
    int ExecutionOrder() const override { return -15; }
    bool dependenciesAvailable() const { return _available; }

protected:
    void Start() override;

private:
    bool _available = false;
};

}  // namespace Orvane::GameShell
