#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/scene/Ref.h"
#include "platform/services/AdMediation.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Image.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

enum class BooleanOverride : int { NoOverride = 0, True = 1, False = 2 };

// The game's only door to advertisements: paces interstitials (skipped at the first request of a run, then at most one
// per interval of real time, and only when one is loaded), shows rewarded advertisements on request, keeps the banner,
// pauses the music and the game's clock while a full-screen advertisement is on screen, reloads after every show or
// failure, counts shows and reports revenue. Every callback it is given runs exactly once: when the advertisement
// closes or fails, or at once when none is shown.
class AdsManager : public BaseManager {
public:
    using InterstitialAction = std::function<void()>;
    using RewardedAction = std::function<void(bool)>;

    // Seconds of game time before a failed load is tried again.
    static constexpr float LOAD_RETRY_SECONDS = 2;
    // Revenue below this (US dollars) waits, per format, network and country, until enough has gathered.
    static constexpr double REVENUE_REPORT_THRESHOLD = 0.0001;
    static constexpr const char* BANNER_PLACEMENT = "MY_BANNER_PLACEMENT";
    // The privacy-policy page, from the configuration.
    static std::string DATA_PRIVACY_URL;

    // Shown while a delayed interstitial waits; the strip behind the banner.
    Platform::Ref<Platform::Image> iInterstitial;
    Platform::Ref<Platform::Image> iBanner;
    // The mediation service, set when the service object is assembled.
    Platform::Ref<Platform::AdMediation> mediation;
    // When 0 or more, replaces the configured interval.
    float delayInterstitialOverride = -1;
    BooleanOverride rewardedResetDelayOverride = BooleanOverride::NoOverride;

    int ExecutionOrder() const override { return -10; }

    // The screens' entry points, through the service root's advertisement service; with none, every request calls
    // back at once (an interstitial with nothing, a rewarded advertisement with false). Whether one is being shown.
    static bool RequestInterstitial(InterstitialAction action, float delay = -1, bool force = false);
    static bool RequestRewarded(RewardedAction action);
    // A full-screen advertisement covers the game: monsters and menus skip their frames.
    static bool AnyFullScreenVisible();
    static AdsManager* Current();

    bool ShowInterstitial(InterstitialAction action, float delay, bool force);
    bool IsInterstitial(bool ignoreDelay) const;
    float GetInterstitialDelay() const;
    bool ShowRewarded(RewardedAction action);
    bool IsRewardedAdReady() const;
    bool IsInterstitialOrRewardedVisible() const { return _rewardedVisible || _interstitialVisible; }
    void HideBanner(bool hide);
    void DisplayGDPR();
    void TimeScaleOff();
    void TimeScaleOn();
    std::string GetAppTrackingStatus() const { return ""; }

    std::string GetInterstitialKey() const;
    std::string GetRewardedKey() const;
    std::string GetBannerKey() const;

    bool rewardedVisible() const { return _rewardedVisible; }
    bool interstitialVisible() const { return _interstitialVisible; }
    float delayInterstitial() const { return _delayInterstitial; }
    BooleanOverride bannerTransparencyOverride() const { return _bannerTransparencyOverride; }
    void SetBannerTransparencyOverride(BooleanOverride value);
    bool bannerHidden() const { return _bannerHide; }
    // Revenue waiting to be reported.
    const std::map<std::string, double>& tooSmallRevenues() const { return _tooSmallRevenues; }

protected:
    void Awake() override;
    void Update() override;

private:
    using AdInfo = Platform::AdMediation::AdInfo;
    using ErrorInfo = Platform::AdMediation::ErrorInfo;

    void OnSdkInitialized(Platform::AdMediation::SdkConfiguration configuration);
    void SetUpInterstitial();
    void SetUpRewarded();
    void SetUpBanner();
    void SetBannerTransparency();
    void LoadInterstitial();
    void LoadRewarded();

    void OnInterstitialLoadFailed(std::string unitId, ErrorInfo error);
    void OnInterstitialDisplayFailed(std::string unitId, ErrorInfo error, AdInfo info);
    void OnInterstitialDisplayed(std::string unitId, AdInfo info);
    void OnInterstitialHidden(std::string unitId, AdInfo info);
    void OnInterstitialClicked(std::string unitId, AdInfo info);
    void OnRewardedLoadFailed(std::string unitId, ErrorInfo error);
    void OnRewardedDisplayFailed(std::string unitId, ErrorInfo error, AdInfo info);
    void OnRewardedDisplayed(std::string unitId, AdInfo info);
    void OnRewardedHidden(std::string unitId, AdInfo info);
    void OnRewardedReceivedReward(std::string unitId, AdInfo info);
    void OnRewardedClicked(std::string unitId, AdInfo info);
    void OnBannerLoaded(std::string unitId, AdInfo info);
    void OnBannerClicked(std::string unitId, AdInfo info);
    void OnAdRevenuePaidEvent(std::string unitId, AdInfo info);
    void OnAdRevenuePaidEventFirebase(const AdInfo& info);
    bool RewardedRestartsDelay() const;
    // Ends the pending interstitial: the music comes back, the overlay goes, the callback runs.
    void FinishInterstitial();
    Platform::TimerHandle After(float seconds, std::function<void()> action);

    bool _rewardedVisible = false;
    bool _interstitialVisible = false;
    InterstitialAction aInterstitial;
    RewardedAction aRewarded;
    // A request has been taken and its advertisement has not closed or failed yet.
    bool _interstitialPending = false;
    bool _rewardedPending = false;
    bool _finishRewarded = false;
    float _delayInterstitial = 0;
    BooleanOverride _bannerTransparencyOverride = BooleanOverride::NoOverride;
    bool _isEnableRewarded = false;
    bool _isEnableInterstitial = false;
    bool _isEnableBanner = false;
    bool _bannerHide = true;
    bool _canDisplayInterstitial = false;
    Platform::AdMediation::SdkConfiguration _sdkConfiguration;
    float _onDisplayTimeScale = 1;
    std::map<std::string, double> _tooSmallRevenues;
};

}  // namespace Orvane::GameShell
