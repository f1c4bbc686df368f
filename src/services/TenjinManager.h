#pragma once

#include <map>
#include <string>

#include "platform/scene/Ref.h"
#include "services/BaseManager.h"
#include "services/SessionData.h"

namespace Orvane::GameShell {

// The attribution service's component: what the service reports of the install, which every play-session record
// carries.
class TenjinManager : public BaseManager {
public:
    TenjinData tenjinData;

    static TenjinManager* Current();

    int ExecutionOrder() const override { return -10; }

    // The service's answer about the install: each known field present is copied; the two flags are whether their
    // value reads "true" in any case.
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Platform::Ref<TenjinManager> _current;
};

}  // namespace Orvane::GameShell
