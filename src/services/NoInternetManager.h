#pragma once

#include "services/BaseManager.h"
#include "services/IConnectionCheck.h"

namespace Orvane::GameShell {

// The connection check the home menu asks for every frame. The game plays offline, so the check finds nothing to do.
class NoInternetManager : public BaseManager, public IConnectionCheck {
public:
    int ExecutionOrder() const override { return -15; }
    void CheckInternet() override {}

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Orvane::GameShell
