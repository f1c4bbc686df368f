#pragma once

#include <string>

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

// The advertisement mediation service as the game's advertisement pacing drives it: initialise, then load, test and
// show interstitial and rewarded units and keep a banner. Everything it reports comes later through its events, never
// inside the call that caused it. Unit ids come from the game's settings.
class AdMediation : public Component {
public:
    // What the service learnt about the player at initialisation.
    struct SdkConfiguration {
        std::string countryCode;
        bool gdprGeography = false;  // consent must be asked the European way
    };
    // One loaded or shown advertisement.
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string adFormat;  // "INTER", "REWARDED" or "BANNER"
        std::string networkName;
        std::string networkPlacement;
        std::string placement;
        std::string creativeIdentifier;
        double revenue = 0;  // US dollars paid for this impression
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    enum class BannerPosition { BottomCenter, TopCenter };

    // The events of one format, each with the unit id first.
    struct FormatEvents {
        Event<std::string, AdInfo> OnAdLoadedEvent;
        Event<std::string, ErrorInfo> OnAdLoadFailedEvent;
        Event<std::string, AdInfo> OnAdDisplayedEvent;
        Event<std::string, ErrorInfo, AdInfo> OnAdDisplayFailedEvent;
        Event<std::string, AdInfo> OnAdHiddenEvent;
        Event<std::string, AdInfo> OnAdClickedEvent;
        Event<std::string, AdInfo> OnAdRevenuePaidEvent;
        Event<std::string, AdInfo> OnAdReceivedRewardEvent;  // rewarded only: the advertisement ran to its end
    };

    Event<SdkConfiguration> OnSdkInitializedEvent;
    FormatEvents interstitial;
    FormatEvents rewarded;
    FormatEvents banner;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void InitializeSdk() = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    // The consent flow for a player who already answered once; what it decides stays with the service.
    virtual void ShowCmpForExistingUser() = 0;
    // The service's own debugging screen; a service without one shows nothing.
    virtual void ShowMediationDebugger() {}
};

}  // namespace Orvane::Platform
