#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/AdMediation.h"
#include "platform/services/LocalAdSettings.h"
#include "platform/services/LocalAdStatus.h"
#include "platform/services/LocalAdViews.h"
#include "platform/services/LocalMediationDebugger.h"

namespace Orvane::Platform {

// The advertisement network a desktop player meets: the game's own cards (tips and house promotions) drawn over the
// frozen game. It initialises and loads each format after the latencies of its settings, can be set to fail loads or
// shows, and runs on real time, so it goes on while the game's clock stands still. An interstitial card offers its
// close button after a countdown; a rewarded card counts down visibly and grants its reward only when it ran to the
// end, while its close button ends it at any time. Every impression pays a plausible revenue. Its events are raised
// from its frame step (a close press raises the hidden event at once). Its debugging screen shows where each format
// stands.
class LocalAdNetwork final : public AdMediation {
public:
    enum class Showing : uint8_t { None, Interstitial, Rewarded, Consent };

    LocalAdSettings settings;

    void SetUserId(const std::string& userId) override { _userId = userId; }
    void SetVerboseLogging(bool verbose) override { _verbose = verbose; }
    void InitializeSdk() override;
    bool IsInitialized() const { return _initialized; }

    void LoadInterstitial(const std::string& unitId) override { Load(_interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const override { return IsReady(_interstitial, unitId); }
    void ShowInterstitial(const std::string& unitId) override { Show(_interstitial, unitId); }

    void LoadRewardedAd(const std::string& unitId) override { Load(_rewarded, unitId); }
    bool IsRewardedAdReady(const std::string& unitId) const override { return IsReady(_rewarded, unitId); }
    void ShowRewardedAd(const std::string& unitId) override { Show(_rewarded, unitId); }

    void CreateBanner(const std::string& unitId, BannerPosition position, const std::string& placement) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    void ShowCmpForExistingUser() override;
    // Opens the network's debugging screen over everything; it stays until its close button is pressed.
    void ShowMediationDebugger() override;

    // What is on screen, for the player's bot and for tests.
    Showing showing() const { return _showing; }
    // The close button of the card on screen, once it can be pressed; none otherwise.
    Button* closeButton() const;
    // The rewarded card on screen ran to its end.
    bool rewardEarned() const { return _rewardEarned; }
    const AdCardView& card() const { return _card; }
    const AdBannerView& bannerView() const { return _bannerView; }
    // Impressions shown so far, all formats.
    int impressions() const { return _impressions; }
    // The debugging screen while it is open; none otherwise.
    LocalMediationDebugger* debugger() const;
    // What the network is and where each format stands.
    LocalAdStatus status() const;

protected:
    void Update() override;

private:
    struct Slot {
        FormatEvents LocalAdNetwork::*events;
        const char* format;
        AdLoadState state = AdLoadState::NotRequested;
        std::string unitId;
        float secondsLeft = 0;
        std::string lastError;
    };

    void Load(Slot& slot, const std::string& unitId);
    bool IsReady(const Slot& slot, const std::string& unitId) const;
    void Show(Slot& slot, const std::string& unitId);
    void StepLoad(Slot& slot, float seconds);
    void StepCard(float seconds);
    void StepBanner(float seconds);
    void OpenCard(Showing kind, const LocalAdSettings::Card& content);
    void OnClosePressed();
    void OnBannerPressed();
    AdLoadState BannerState() const;
    AdInfo InfoFor(const Slot& slot) const;
    AdInfo Impression(AdInfo info);
    float LoadSeconds(const Slot& slot) const;
    bool LoadsFail(const Slot& slot) const;
    bool ShowsFail(const Slot& slot) const;
    const LocalAdSettings::Card& NextCard();
    // The slot of the interstitial or rewarded card on screen; none otherwise.
    Slot* ShowingSlot();
    // Runs `report` at the next frame step: nothing is reported inside the call that caused it.
    void Later(std::function<void()> report) { _later.push_back(std::move(report)); }
    void Verbose(const std::string& message) const;

    std::string _userId;
    bool _verbose = false;
    bool _initializing = false;
    bool _initialized = false;
    float _initSecondsLeft = 0;
    Slot _interstitial{&LocalAdNetwork::interstitial, "INTER"};
    Slot _rewarded{&LocalAdNetwork::rewarded, "REWARDED"};
    Showing _showing = Showing::None;
    float _cardSeconds = 0;
    bool _rewardEarned = false;
    AdCardView _card;
    std::string _bannerUnitId;
    std::string _bannerPlacement;
    bool _bannerLoaded = false;
    bool _bannerShown = false;
    float _bannerSecondsLeft = 0;
    std::string _bannerError;
    AdBannerView _bannerView;
    Ref<LocalMediationDebugger> _debugger;
    std::vector<std::function<void()>> _later;
    int _impressions = 0;
    size_t _nextCard = 0;
    uint64_t _revenueState = 0x9E3779B97F4A7C15ull;
};

}  // namespace Orvane::Platform
