/*
 * Sends requests to the games API through one WebRequests object and hands the text of a good
 * answer to the caller's callback. Awake makes that object, Start passes the device key to the
 * data manager, and Update polls once a frame so that pending requests move on. Both public send
 * methods go through Send, which wraps the callback. Without a service root there is no
 * WebRequests object, and sending, polling and finishing do nothing.
 */
#include "services/RequestManager.h"

#include "platform/base/Log.h"
#include "platform/services/DeviceIdentifier.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

Platform::Ref<RequestManager> RequestManager::_current;

RequestManager* RequestManager::Current() { return _current.Get(); }

void RequestManager::Awake() {
    if (Root() == nullptr) return;
    _current = this;
    _requests = std::make_shared<Platform::WebRequests>();
}

void RequestManager::OnDestroy() {
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

void RequestManager::Start() {
    NQManager* root = Root();
    // This computer's advertising identifier is its device key: there is no other.
    if (root != nullptr && root->dataManager() != nullptr) root->dataManager()->SetAdvertisingId(deviceKey());
}

void RequestManager::Update() {
    if (_requests) _requests->Poll();
}

std::string RequestManager::deviceKey() const { return Platform::DeviceIdentifier::Get(); }

// No slash is put between the address and the version, so it has to be part of the configured
// address: "api/" with the path "score" gives "api/6/score".
std::string RequestManager::GetUrlEmpty(const std::string& path) const {
    const NQManager* root = Root();
    if (root == nullptr) return {};
    const std::string& address = DEV_MODE ? root->config().GamesApiDevUrl : root->config().GamesApiUrl;
    if (address.empty()) return {};
    return address + std::to_string(VERSION) + "/" + path;
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, Callback callback) {
    Send("POST", uri, &data, std::move(callback));
}

void RequestManager::SendGet(const std::string& uri, Callback callback) { Send("GET", uri, nullptr, std::move(callback)); }

void RequestManager::Send(const std::string& type, const std::string& uri, const std::string* data, Callback callback) {
    if (uri.empty() || !_requests) return;
    // The handler holds its own copies and no pointer to this service, because it can run after
    // Send has returned. For a failed response the callback is not run.
    auto finished = [type, uri, callback = std::move(callback)](const Platform::WebResponse& response) {
        if (!response.ok()) {
            if (IsLogCategoryActive(NQLogCategories::Requests))
                Platform::Log::Warning("services", "[GameShell - Request][" + type + "][ERROR] " + uri + " " + response.error);
            return;
        }
        if (callback) callback(response.text);
    };
    // A null pointer marks a get; an empty string is still posted.
    if (data != nullptr) _requests->Post(uri, *data, "application/json", std::move(finished), TIMEOUTS);
    else _requests->Get(uri, std::move(finished), TIMEOUTS);
}

void RequestManager::FinishPending(double seconds) {
    if (_requests) _requests->Finish(seconds);
}

}  // namespace Orvane::GameShell
