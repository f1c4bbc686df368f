#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/net/WebRequests.h"
#include "platform/scene/Ref.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The games API client: JSON posts and plain gets, moved on once a frame and never waited for, except for at most
// QUIT_SECONDS for what is still pending when the game quits. Failures are only logged, with the requests log
// category on. With no address configured nothing is sent.
class RequestManager : public BaseManager {
public:
    static constexpr int VERSION = 6;
    static constexpr bool DEV_MODE = false;
    static constexpr double QUIT_SECONDS = 2.0;
    static constexpr Platform::WebRequests::Timeouts TIMEOUTS{.connectMilliseconds = 5000, .totalMilliseconds = 15000};

    using Callback = std::function<void(const std::string& text)>;

    static RequestManager* Current();

    int ExecutionOrder() const override { return -15; }

    // Nothing happens for an empty `uri`.
    void SendPost(const std::string& uri, const std::string& data, Callback callback = nullptr);
    void SendGet(const std::string& uri, Callback callback = nullptr);
    // The games API address + VERSION + "/" + path; empty when no address is configured.
    std::string GetUrlEmpty(const std::string& path) const;
    // Waits for what is pending, at most QUIT_SECONDS (or `seconds`).
    void FinishPending(double seconds = QUIT_SECONDS);
    size_t pending() const { return _requests ? _requests->pending() : 0; }
    std::string deviceKey() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Send(const std::string& type, const std::string& uri, const std::string* data, Callback callback);

    // Made on creation: a copy of the service object makes its own.
    std::shared_ptr<Platform::WebRequests> _requests;

    static Platform::Ref<RequestManager> _current;
};

}  // namespace Orvane::GameShell
