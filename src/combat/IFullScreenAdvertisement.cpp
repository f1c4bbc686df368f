/*
 * Forwards advertisement requests to the registered service, or answers them on the spot when
 * there is none. Both requests wrap the caller's action in Once before handing it on, so the limit
 * of one run holds whatever the service does. The registered pointer is shared by all callers and
 * is not owned here.
 */
#include "combat/IFullScreenAdvertisement.h"

#include <memory>
#include <utility>

#include "platform/base/Log.h"

namespace Orvane {

IFullScreenAdvertisement* IFullScreenAdvertisement::_current = nullptr;

namespace {
// Wraps `action` so that only its first call goes through: callers change screens inside it.
template <class... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> action) {
    // Copies of the returned function share this one slot, so a call through one copy uses it up
    // for the others.
    auto pending = std::make_shared<std::function<void(Args...)>>(std::move(action));
    return [pending](Args... args) {
        // This also covers a request made with an empty action.
        if (!*pending) return;
        // The slot is emptied before the call, so an action that sets off the callback again finds
        // nothing left to run.
        const std::function<void(Args...)> run = std::move(*pending);
        *pending = nullptr;
        run(args...);
    };
}
}  // namespace

// A service has to be unregistered with null before it is destroyed, since only the raw pointer is
// kept.
void IFullScreenAdvertisement::SetCurrent(IFullScreenAdvertisement* service) { _current = service; }

bool IFullScreenAdvertisement::AnyVisible() {
    return _current != nullptr && _current->IsInterstitialOrRewardedVisible();
}

bool IFullScreenAdvertisement::RequestInterstitial(std::function<void()> action, float delay, bool force) {
    std::function<void()> once = Once(std::move(action));
    if (_current == nullptr) {
        Platform::Log::Debug("ads", "no advertisement service: no interstitial shows");
        once();
        return false;
    }
    return _current->ShowInterstitial(std::move(once), delay, force);
}

bool IFullScreenAdvertisement::RequestRewarded(std::function<void(bool)> action) {
    std::function<void(bool)> once = Once(std::move(action));
    if (_current == nullptr) {
        Platform::Log::Debug("ads", "no advertisement service: no rewarded advertisement shows");
        once(false);
        return false;
    }
    return _current->ShowRewarded(std::move(once));
}

}  // namespace Orvane
