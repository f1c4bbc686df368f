/*
 * Drives interstitial, rewarded and banner advertisements through one mediation service. Awake
 * registers the object and starts the service, whose initialization event then sets up each format
 * that has a key and begins loading. A request is stored as a callback plus a pending flag, and
 * the service's later hidden or display-failed event clears the flag, brings the music back, runs
 * the callback and loads the next advertisement. Interstitials and rewarded advertisements share
 * the pending check, so only one of them is in progress at a time. Revenue events from the three
 * formats meet in one handler, which records each payment and gathers tiny amounts before logging
 * them.
 */
#include "services/AdsManager.h"

#include <memory>
#include <utility>

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Browser.h"
#include "services/AnalyticsManager.h"
#include "services/IMusicControl.h"
#include "services/MmpManager.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

std::string AdsManager::DATA_PRIVACY_URL;

namespace {
// Wraps `action` so that only its first call goes through: callers change screens inside it.
template <class... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> action) {
    // Copies of a std::function copy the lambda inside it. The shared pointer gives those copies
    // one common action, so a call through one copy uses up the others too.
    auto pending = std::make_shared<std::function<void(Args...)>>(std::move(action));
    return [pending](Args... args) {
        if (!*pending) return;
        // The action leaves the shared slot before it runs, so a call made from inside it finds
        // the slot empty and returns. A moved-from std::function has no specified state, hence the
        // explicit null that follows.
        const std::function<void(Args...)> run = std::move(*pending);
        *pending = nullptr;
        run(args...);
    };
}

// Takes the stored callback out before running it, so that it runs once even if it asks for another advertisement.
template <class Action, class... Args>
void RunTaken(Action& stored, Args... args) {
    Action action = std::move(stored);
    // Must come before the call below: the action may store a new callback in the same field, and
    // clearing it afterwards would lose that one.
    stored = nullptr;
    if (action) action(args...);
}
}  // namespace

AdsManager* AdsManager::Current() { return NQManager::instance ? NQManager::instance->adsManager() : nullptr; }

bool AdsManager::RequestInterstitial(InterstitialAction action, float delay, bool force) {
    // The wrapper is never empty, even when the caller passes no action, so it can be called below
    // without a check; Once handles the empty case.
    InterstitialAction once = Once(std::move(action));
    AdsManager* ads = Current();
    if (ads == nullptr) {
        once();
        return false;
    }
    return ads->ShowInterstitial(std::move(once), delay, force);
}

bool AdsManager::RequestRewarded(RewardedAction action) {
    RewardedAction once = Once(std::move(action));
    AdsManager* ads = Current();
    if (ads == nullptr) {
        // False tells the caller that no reward was earned.
        once(false);
        return false;
    }
    return ads->ShowRewarded(std::move(once));
}

// Stays false while a delayed interstitial is still waiting, since visibility begins with the
// displayed event and not with the request. AnalyticsManager uses it to separate frames under an
// advertisement from frames of play.
bool AdsManager::AnyFullScreenVisible() {
    const AdsManager* ads = Current();
    return ads != nullptr && ads->IsInterstitialOrRewardedVisible();
}

// An empty key, from the configuration or because there is no service root, means that the format
// is off: its setup returns early and it is never loaded.
std::string AdsManager::GetInterstitialKey() const { return NQMANAGER ? NQMANAGER->config().AndroidInterstitial : ""; }
std::string AdsManager::GetRewardedKey() const { return NQMANAGER ? NQMANAGER->config().AndroidRewarded : ""; }
std::string AdsManager::GetBannerKey() const { return NQMANAGER ? NQMANAGER->config().AndroidBanner : ""; }

void AdsManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    root->SetAdsManager(this);
    // Both images start hidden. The strip appears when HideBanner(false) runs after setup, the
    // overlay when an interstitial is requested with a delay of 0 or more.
    if (iBanner) iBanner->gameObject()->SetActive(false);
    if (iInterstitial) iInterstitial->gameObject()->SetActive(false);
    const NQConfig& config = root->config();
    DATA_PRIVACY_URL = config.DataPrivacyUrl;
    // One key is enough to go on; with none of the three the service is not started, and requests
    // call back at once without an advertisement.
    if (GetInterstitialKey().empty() && GetRewardedKey().empty() && GetBannerKey().empty()) {
        NQConfig::LogWarning("[Ads] not init");
        return;
    }
    if (!mediation) {
        Platform::Log::Error("ads", "no advertisement mediation on the service object: no advertisement shows");
        return;
    }
    // Subscribed before InitializeSdk, so that the event cannot be missed however soon it comes.
    // The format setup waits for it.
    mediation->OnSdkInitializedEvent.Add(this, &AdsManager::OnSdkInitialized);
    mediation->SetUserId(config.deviceKey());
    mediation->SetVerboseLogging((config.activeLogs & ApplovinMax) != 0);
    mediation->InitializeSdk();
}

void AdsManager::Update() {
    // Stops once the wait has run out. The last step may leave a value slightly below zero, which
    // is why readers test for <= 0 and not for equality.
    if (_delayInterstitial <= 0) return;
    const Platform::Scene* scene = gameObject()->scene();
    // Unscaled time keeps the wait running in real seconds, even when the game's clock is slowed
    // or stopped.
    if (scene != nullptr) _delayInterstitial -= scene->clock().unscaledDeltaTime();
}

void AdsManager::OnSdkInitialized(Platform::AdMediation::SdkConfiguration configuration) {
    // Stored before the formats are set up, because the revenue handlers read the country code
    // from it.
    _sdkConfiguration = std::move(configuration);
    if (NQMANAGER && NQMANAGER->mmpManager()) NQMANAGER->mmpManager()->Init();
    // Amounts left from earlier must be in place before revenue events can arrive: the first small
    // payment saves the whole map and would otherwise overwrite them.
    if (NQMANAGER && NQMANAGER->dataManager()) _tooSmallRevenues = NQMANAGER->dataManager()->GetDuskFenRevenue();
    if (NQMANAGER && NQMANAGER->config().UseBanners) SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
}

Platform::TimerHandle AdsManager::After(float seconds, std::function<void()> action) {
    // Without a scheduler for this object the action is dropped and an empty handle comes back.
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    return scheduler != nullptr ? scheduler->After(*this, seconds, std::move(action)) : Platform::TimerHandle();
}

// Interstitials.

void AdsManager::SetUpInterstitial() {
    if (GetInterstitialKey().empty()) return;
    _isEnableInterstitial = true;
    // The wait starts full, so the first interval is counted from initialization.
    _delayInterstitial = GetInterstitialDelay();
    Platform::AdMediation::FormatEvents& events = mediation->interstitial;
    // The handlers go in before the first load, so that its failure is heard and a retry is
    // scheduled.
    events.OnAdLoadFailedEvent.Add(this, &AdsManager::OnInterstitialLoadFailed);
    events.OnAdDisplayFailedEvent.Add(this, &AdsManager::OnInterstitialDisplayFailed);
    events.OnAdDisplayedEvent.Add(this, &AdsManager::OnInterstitialDisplayed);
    events.OnAdHiddenEvent.Add(this, &AdsManager::OnInterstitialHidden);
    events.OnAdClickedEvent.Add(this, &AdsManager::OnInterstitialClicked);
    events.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
    LoadInterstitial();
}

void AdsManager::LoadInterstitial() {
    if (mediation) mediation->LoadInterstitial(GetInterstitialKey());
}

float AdsManager::GetInterstitialDelay() const {
    // An override of 0 counts as set and removes the wait, while the default of -1 leaves the
    // configured interval in force. With no service root the interval is that of a default
    // NQConfig.
    if (delayInterstitialOverride >= 0) return delayInterstitialOverride;
    return NQMANAGER ? NQMANAGER->config().InterstitialInterval : NQConfig().InterstitialInterval;
}

bool AdsManager::IsInterstitial(bool ignoreDelay) const {
    // ignoreDelay lifts the interval and nothing else. With 12 seconds left a forced request can
    // pass, but only after an earlier request has set _canDisplayInterstitial, with the format
    // enabled and an advertisement loaded.
    return _canDisplayInterstitial && _isEnableInterstitial && (_delayInterstitial <= 0 || ignoreDelay) &&
           mediation && mediation->IsInterstitialReady(GetInterstitialKey());
}

bool AdsManager::ShowInterstitial(InterstitialAction action, float delay, bool force) {
    // A second request while one advertisement is on its way would take the first one's callback: it shows nothing.
    const bool busy = _interstitialPending || _rewardedPending;
    if (busy || !IsInterstitial(force)) {
        // This flag starts false and is set only here, so the first request of a run is refused,
        // even a forced one, and opens the way for later ones.
        _canDisplayInterstitial = true;
        if (action) action();
        return false;
    }
    // A delay of -1 shows the advertisement at once without the overlay, 0 shows it at once with
    // the overlay, and 1.5 keeps the overlay up for 1.5 seconds before the advertisement.
    if (iInterstitial) iInterstitial->gameObject()->SetActive(delay >= 0);
    IMusicControl::Pause();
    // The callback and the flag are stored before the service is asked to show, so that an event
    // raised during that call finds them ready.
    aInterstitial = std::move(action);
    _interstitialPending = true;
    if (delay <= 0) {
        mediation->ShowInterstitial(GetInterstitialKey());
    } else {
        After(delay, [this] {
            if (mediation) mediation->ShowInterstitial(GetInterstitialKey());
        });
    }
    return true;
}

void AdsManager::OnInterstitialLoadFailed(std::string unitId, ErrorInfo error) {
    // A retry that fails comes back here and schedules the next one, so loading goes on at a fixed
    // pace until it succeeds.
    After(LOAD_RETRY_SECONDS, [this] { LoadInterstitial(); });
}

void AdsManager::OnInterstitialDisplayFailed(std::string unitId, ErrorInfo error, AdInfo info) {
    // Reloads even when no request is pending. The interval is not restarted on this path, so a
    // failed show does not cost the next request a new wait.
    LoadInterstitial();
    // The player waits behind the request: the screen moves on as if the advertisement had closed.
    if (_interstitialPending) FinishInterstitial();
}

void AdsManager::OnInterstitialDisplayed(std::string unitId, AdInfo info) {
    _interstitialVisible = true;
    TimeScaleOff();
    if (!NQMANAGER) return;
    if (NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->InterstitialShow();
    if (NQMANAGER->dataManager()) NQMANAGER->dataManager()->IncrementInterstitialsNb();
}

void AdsManager::OnInterstitialHidden(std::string unitId, AdInfo info) {
    _interstitialVisible = false;
    // The clock runs again before the callback does, so code that changes screens inside it does
    // not start with a stopped game.
    TimeScaleOn();
    LoadInterstitial();
    FinishInterstitial();
    // The interval counts from the closing of the advertisement, not from its opening.
    _delayInterstitial = GetInterstitialDelay();
}

void AdsManager::FinishInterstitial() {
    // Cleared before the callback runs; otherwise a request made inside it would be refused as
    // busy.
    _interstitialPending = false;
    IMusicControl::Resume();
    if (iInterstitial) iInterstitial->gameObject()->SetActive(false);
    RunTaken(aInterstitial);
}

void AdsManager::OnInterstitialClicked(std::string unitId, AdInfo info) {
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->InterstitialClick();
}

// Rewarded advertisements.

void AdsManager::SetUpRewarded() {
    if (GetRewardedKey().empty()) return;
    _isEnableRewarded = true;
    Platform::AdMediation::FormatEvents& events = mediation->rewarded;
    // The reward has its own event, separate from the closing. Without this handler each rewarded
    // advertisement would end with false.
    events.OnAdReceivedRewardEvent.Add(this, &AdsManager::OnRewardedReceivedReward);
    events.OnAdLoadFailedEvent.Add(this, &AdsManager::OnRewardedLoadFailed);
    events.OnAdDisplayFailedEvent.Add(this, &AdsManager::OnRewardedDisplayFailed);
    events.OnAdDisplayedEvent.Add(this, &AdsManager::OnRewardedDisplayed);
    events.OnAdHiddenEvent.Add(this, &AdsManager::OnRewardedHidden);
    events.OnAdClickedEvent.Add(this, &AdsManager::OnRewardedClicked);
    events.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
    LoadRewarded();
}

void AdsManager::LoadRewarded() {
    if (mediation) mediation->LoadRewardedAd(GetRewardedKey());
}

bool AdsManager::IsRewardedAdReady() const {
    return _isEnableRewarded && mediation && mediation->IsRewardedAdReady(GetRewardedKey());
}

bool AdsManager::ShowRewarded(RewardedAction action) {
    const bool busy = _interstitialPending || _rewardedPending;
    // A refused rewarded request gets false at once and leaves the interstitial state untouched,
    // unlike a refused interstitial.
    if (busy || !IsRewardedAdReady()) {
        if (action) action(false);
        return false;
    }
    aRewarded = std::move(action);
    _rewardedPending = true;
    IMusicControl::Pause();
    // Forgets the reward of the previous advertisement before the new one opens, so that closing
    // this one early does not pay out.
    _finishRewarded = false;
    mediation->ShowRewardedAd(GetRewardedKey());
    return true;
}

// Only notes the reward. The caller hears of it when the advertisement closes, once the clock and
// the music are back.
void AdsManager::OnRewardedReceivedReward(std::string unitId, AdInfo info) { _finishRewarded = true; }

void AdsManager::OnRewardedLoadFailed(std::string unitId, ErrorInfo error) {
    After(LOAD_RETRY_SECONDS, [this] { LoadRewarded(); });
}

void AdsManager::OnRewardedDisplayFailed(std::string unitId, ErrorInfo error, AdInfo info) {
    LoadRewarded();
    // With no request waiting there is no music to resume and no callback to answer, so the reload
    // is enough.
    if (!_rewardedPending) return;
    _rewardedPending = false;
    IMusicControl::Resume();
    RunTaken(aRewarded, false);
}

void AdsManager::OnRewardedDisplayed(std::string unitId, AdInfo info) {
    _rewardedVisible = true;
    TimeScaleOff();
    if (!NQMANAGER) return;
    if (NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->RewardedShow();
    if (NQMANAGER->dataManager()) NQMANAGER->dataManager()->IncrementRewardedsNb();
}

void AdsManager::OnRewardedHidden(std::string unitId, AdInfo info) {
    _rewardedVisible = false;
    // Cleared before the callback, which may then ask for another advertisement.
    _rewardedPending = false;
    TimeScaleOn();
    LoadRewarded();
    IMusicControl::Resume();
    RunTaken(aRewarded, _finishRewarded);
    // When enabled, an interstitial that was already due has to wait a full interval again after a
    // rewarded advertisement.
    if (RewardedRestartsDelay()) _delayInterstitial = GetInterstitialDelay();
}

bool AdsManager::RewardedRestartsDelay() const {
    const bool configured = NQMANAGER && NQMANAGER->config().rewardedResetDelay;
    // The override matters only where it contradicts the configuration. Configured true gives
    // false only for False; configured false gives true only for True; NoOverride keeps the
    // configured value.
    return configured ? rewardedResetDelayOverride != BooleanOverride::False
                      : rewardedResetDelayOverride == BooleanOverride::True;
}

void AdsManager::OnRewardedClicked(std::string unitId, AdInfo info) {
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->RewardedClick();
}

// The banner.

void AdsManager::SetUpBanner() {
    SetBannerTransparency();
    const bool transparent = NQMANAGER && NQMANAGER->config().TransparentBannerBackground;
    if (iBanner) iBanner->color = transparent ? Platform::Color{0, 0, 0, 0} : Platform::Color{1, 1, 1, 1};
    if (GetBannerKey().empty()) return;
    // Must be set before HideBanner is called below, which otherwise logs a warning and returns
    // without showing anything.
    _isEnableBanner = true;
    mediation->CreateBanner(GetBannerKey(), Platform::AdMediation::BannerPosition::BottomCenter, BANNER_PLACEMENT);
    mediation->banner.OnAdClickedEvent.Add(this, &AdsManager::OnBannerClicked);
    mediation->banner.OnAdLoadedEvent.Add(this, &AdsManager::OnBannerLoaded);
    mediation->banner.OnAdRevenuePaidEvent.Add(this, &AdsManager::OnAdRevenuePaidEvent);
    if (NQMANAGER && NQMANAGER->config().UseBanners) HideBanner(false);
}

void AdsManager::SetBannerTransparency() {
    const bool configured = NQMANAGER && NQMANAGER->config().TransparentBannerBackground;
    const bool transparent = configured ? _bannerTransparencyOverride != BooleanOverride::False
                                        : _bannerTransparencyOverride == BooleanOverride::True;
    // One value fills the four channels: 0 gives a fully transparent strip, 1 an opaque white one.
    const float x = transparent ? 0.0f : 1.0f;
    if (iBanner) iBanner->color = {x, x, x, x};
}

void AdsManager::SetBannerTransparencyOverride(BooleanOverride value) {
    _bannerTransparencyOverride = value;
    SetBannerTransparency();
}

void AdsManager::HideBanner(bool hide) {
    // Before the banner is set up the request is not remembered: _bannerHide keeps its value and
    // the caller has to ask again.
    if (!_isEnableBanner) {
        NQConfig::LogWarning("[Ads] not init");
        return;
    }
    _bannerHide = hide;
    if (hide) mediation->HideBanner(GetBannerKey());
    else mediation->ShowBanner(GetBannerKey());
    if (iBanner) iBanner->gameObject()->SetActive(!hide);
}

void AdsManager::OnBannerLoaded(std::string unitId, AdInfo info) {
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->BannerShow();
}

void AdsManager::OnBannerClicked(std::string unitId, AdInfo info) {
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->BannerClick();
}

// Consent, time and revenue.

void AdsManager::DisplayGDPR() {
    // The consent form needs both the service and a configuration that flags gdprGeography. In
    // other cases the privacy page opens in the browser.
    if (mediation && _sdkConfiguration.gdprGeography) mediation->ShowCmpForExistingUser();
    else Platform::Browser::OpenURL(DATA_PRIVACY_URL);
}

void AdsManager::TimeScaleOff() {
    Platform::Scene* scene = gameObject()->scene();
    if (scene == nullptr) return;
    // Keeps the current speed for TimeScaleOn: a game at 0.5 stops and comes back at 0.5. Calls
    // must come in pairs, since a second TimeScaleOff in a row would store 0 and the game would
    // stay stopped.
    _onDisplayTimeScale = scene->clock().timeScale();
    scene->clock().SetTimeScale(0);
}

void AdsManager::TimeScaleOn() {
    if (Platform::Scene* scene = gameObject()->scene()) scene->clock().SetTimeScale(_onDisplayTimeScale);
}

void AdsManager::OnAdRevenuePaidEvent(std::string unitId, AdInfo info) {
    AnalyticsManager* analytics = NQMANAGER ? NQMANAGER->analyticsManager() : nullptr;
    if (analytics != nullptr) {
        // The fields are filled by position, so their order here must match the declaration of
        // AdData.
        AdData record{info.revenue,   _sdkConfiguration.countryCode, info.networkName,       info.adUnitIdentifier,
                      info.networkPlacement, info.placement,         info.creativeIdentifier};
        // A format that is neither of the two named strings is recorded as an interstitial.
        if (info.adFormat == "REWARDED") analytics->AddRewardedRecord(std::move(record));
        else if (info.adFormat == "BANNER") analytics->AddBannerRecord(std::move(record));
        else analytics->AddInterstitialRecord(std::move(record));
    }
    OnAdRevenuePaidEventFirebase(info);
}

void AdsManager::OnAdRevenuePaidEventFirebase(const AdInfo& info) {
    // Small amounts gather separately for each format, network and country, so a reported sum
    // never mixes two of them.
    const std::string key = info.adFormat + info.networkName + _sdkConfiguration.countryCode;
    double value = info.revenue;
    NQDataManager* data = NQMANAGER ? NQMANAGER->dataManager() : nullptr;
    const auto persist = [&] {
        if (data != nullptr) data->SetDuskFenRevenue(_tooSmallRevenues);
    };
    // With the threshold at 0.0001, payments of 0.00004, 0.00004 and 0.00003 leave 0.00004, then
    // 0.00008 stored, and the third reaches 0.00011, which is reported whole. A first payment of
    // 0.0005 skips the storage.
    if (const auto stored = _tooSmallRevenues.find(key); stored != _tooSmallRevenues.end()) {
        value += stored->second;
        if (value < REVENUE_REPORT_THRESHOLD) {
            stored->second = value;
            persist();
            return;
        }
        // The stored part is already in value, so the entry goes and the next small payment starts
        // from nothing.
        _tooSmallRevenues.erase(stored);
    } else if (value < REVENUE_REPORT_THRESHOLD) {
        _tooSmallRevenues[key] = value;
        persist();
        return;
    }
    if (NQMANAGER && NQMANAGER->analyticsManager()) {
        NQMANAGER->analyticsManager()->LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                                                  {"ad_source", info.networkName},
                                                                  {"ad_unit_name", info.adUnitIdentifier},
                                                                  {"ad_format", info.adFormat},
                                                                  {"value", value},
                                                                  {"currency", "USD"}});
    }
    // Saves the map without the reported entry; otherwise the same amount would be loaded and
    // counted again in a later run.
    persist();
}

}  // namespace Orvane::GameShell
