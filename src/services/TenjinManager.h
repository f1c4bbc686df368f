#pragma once

#include <map>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/services/EventLog.h"
#include "services/MmpBaseManager.h"
#include "services/SessionData.h"

namespace Orvane::GameShell {

// The attribution service's component. The service is local: once started it records the events it is sent in
// analytics/tenjin.jsonl in the data directory (none while the player has opted out), and answers about the install
// at once; every play-session record carries that answer.
class TenjinManager : public MmpBaseManager {
public:
    static constexpr const char* FILE_NAME = "analytics/tenjin.jsonl";

    TenjinData tenjinData;

    static TenjinManager* Current();

    int ExecutionOrder() const override { return -10; }

    // Starts the service, once.
    void Init() override;
    void SendEvent(const std::string& name) override;
    void SetConsent(bool consent) override;
    const Platform::EventLog& sentEvents() const { return _service; }

    // The service's answer about the install: each known field present is copied; the two flags are whether their
    // value reads "true" in any case.
    void DeferredDeeplinkCallback(const std::map<std::string, std::string>& data);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    Platform::EventLog _service;
    bool _started = false;
    bool _optedIn = true;

    static Platform::Ref<TenjinManager> _current;
};

}  // namespace Orvane::GameShell
