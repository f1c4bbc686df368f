#pragma once

namespace Orvane {

// What the monsters ask of the advertisement service: while a full-screen advertisement covers the game they skip
// their frames. With no service registered nothing is ever shown.
class IFullScreenAdvertisement {
public:
    virtual ~IFullScreenAdvertisement() = default;
    virtual bool IsInterstitialOrRewardedVisible() const = 0;

    // The service that answers; none unregisters it.
    static void SetCurrent(const IFullScreenAdvertisement* service);
    static bool AnyVisible();

private:
    static const IFullScreenAdvertisement* _current;
};

}  // namespace Orvane
