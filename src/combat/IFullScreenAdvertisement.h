#pragma once

#include <functional>

namespace Orvane {

// The game's side of the advertisement service. Monsters skip their frames while a full-screen advertisement covers
// the game; menus ask for an interstitial before leaving a screen and for a rewarded advertisement before granting a
// reward. With no service registered nothing is ever shown and every request calls back at once.
class IFullScreenAdvertisement {
public:
    virtual ~IFullScreenAdvertisement() = default;
    virtual bool IsInterstitialOrRewardedVisible() const = 0;
    // Shows an interstitial when one can show (after `delay` seconds of game time when above 0) and calls `action`
    // when it closes; otherwise calls `action` at once. Whether one is being shown. A service that shows none keeps
    // this answer.
    virtual bool ShowInterstitial(std::function<void()> action, float delay, bool force) {
        if (action) action();
        return false;
    }
    // Shows a rewarded advertisement when one is ready and calls `action` with whether it was watched to its end;
    // otherwise calls `action(false)` at once. Whether one is being shown.
    virtual bool ShowRewarded(std::function<void(bool)> action) {
        if (action) action(false);
        return false;
    }

    // The service that answers; none unregisters it.
    static void SetCurrent(IFullScreenAdvertisement* service);
    static bool AnyVisible();
    // The requests through the current service. `action` runs at most once however often the service calls back,
    // and synchronously, inside the request, when nothing is shown.
    static bool RequestInterstitial(std::function<void()> action, float delay, bool force);
    static bool RequestRewarded(std::function<void(bool)> action);

private:
    static IFullScreenAdvertisement* _current;
};

}  // namespace Orvane
