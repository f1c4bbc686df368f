/*
 * Plays the part of an advertisement service with countdowns that advance once per frame in
 * Update. Interstitial and rewarded units share one path, Load, StepLoad, Show and OnClosePressed,
 * each working on a slot that holds the state and points at the events of its format; the banner
 * has its own fields and repeats its countdown to refresh. Loads may be asked for before
 * initialisation, but their time starts to run only after it. One card at most is on screen, and
 * _showing guards that for advertisements and the consent card alike. The outcome of a show call
 * is queued and goes out at the start of the next Update.
 */
#include "platform/services/LocalAdNetwork.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
const LocalAdSettings::Card FALLBACK_CARD{"Orvane Dice Arena", "Throw, summon, win: new dice wait at every level."};
const LocalAdSettings::Card CONSENT_CARD{
    "Your privacy choices",
    "These house cards use no personal data. Close this card to keep playing."};

// Rounds up, so the countdown never reads 0 while time is left: 4.2 gives 5 and 0.3 gives 1.
std::string WholeSeconds(float seconds) { return std::to_string(static_cast<int>(std::ceil(seconds))); }
std::string ErrorText(const AdMediation::ErrorInfo& error) {
    return error.message + " (code " + std::to_string(error.code) + ")";
}
}  // namespace

void LocalAdNetwork::InitializeSdk() {
    // A repeated call neither restarts the countdown nor raises the initialised event again.
    if (_initializing || _initialized) return;
    _initializing = true;
    _initSecondsLeft = settings.initSeconds;
    Verbose("initialising for user " + std::string(_userId.empty() ? "(none)" : "(set)"));
}

void LocalAdNetwork::Update() {
    const Scene* scene = gameObject()->scene();
    // Without a scene no time passes and the countdowns stand still, but queued reports still go
    // out.
    const float seconds = scene != nullptr ? scene->clock().unscaledDeltaTime() : 0;
    // Reports queued by the calls of the last frame go out first, in the order they were made.
    std::vector<std::function<void()>> reports;
    // The queue is emptied before the reports run, because a handler may show another
    // advertisement and queue a new report. That one lands in the fresh queue and waits for the
    // next frame, and the list being walked does not change.
    reports.swap(_later);
    for (const std::function<void()>& report : reports) report();

    if (_initializing) {
        _initSecondsLeft -= seconds;
        if (_initSecondsLeft <= 0) {
            _initializing = false;
            // Set before the event, so a handler already finds the network initialised. Loads
            // requested earlier take their first step later in this same frame.
            _initialized = true;
            OnSdkInitializedEvent.Raise({settings.countryCode, settings.gdprGeography});
        }
    }
    StepLoad(_interstitial, seconds);
    StepLoad(_rewarded, seconds);
    StepCard(seconds);
    StepBanner(seconds);
}

void LocalAdNetwork::Load(Slot& slot, const std::string& unitId) {
    // A request during a load is dropped even for another unit id, and the running load keeps its
    // own. A loaded slot is reloaded only for a different id; after a failure or a closed card, a
    // load starts afresh.
    if (slot.state == AdLoadState::Loading || slot.state == AdLoadState::Showing) return;
    if (slot.state == AdLoadState::Loaded && slot.unitId == unitId) return;
    slot.unitId = unitId;
    slot.state = AdLoadState::Loading;
    slot.secondsLeft = LoadSeconds(slot);
}

bool LocalAdNetwork::IsReady(const Slot& slot, const std::string& unitId) const {
    // This looks at the slot alone: it stays true while another card is on screen, which Show
    // checks for itself.
    return _initialized && slot.state == AdLoadState::Loaded && slot.unitId == unitId;
}

void LocalAdNetwork::StepLoad(Slot& slot, float seconds) {
    if (slot.state != AdLoadState::Loading || !_initialized) return;
    slot.secondsLeft -= seconds;
    if (slot.secondsLeft > 0) return;
    FormatEvents& events = this->*slot.events;
    if (LoadsFail(slot)) {
        const ErrorInfo error{204, "no fill"};
        // The state changes before the event is raised: a handler that asks for a new load at once
        // would be ignored if the slot were still Loading.
        slot.state = AdLoadState::Failed;
        slot.lastError = ErrorText(error);
        Verbose(std::string(slot.format) + " load failed");
        events.OnAdLoadFailedEvent.Raise(slot.unitId, error);
        return;
    }
    // Also set before its event, so a handler can show the advertisement straight away.
    slot.state = AdLoadState::Loaded;
    events.OnAdLoadedEvent.Raise(slot.unitId, InfoFor(slot));
}

void LocalAdNetwork::Show(Slot& slot, const std::string& unitId) {
    FormatEvents& events = this->*slot.events;
    // Taken before NextCard moves the counter on, so the displayed and revenue reports carry the
    // number of the card this call opens.
    const AdInfo info = InfoFor(slot);
    if (!IsReady(slot, unitId) || _showing != Showing::None || ShowsFail(slot)) {
        // A card on screen is the first reason given. In that case a loaded advertisement stays
        // loaded and can be shown once the card is closed.
        const ErrorInfo error{-23, _showing != Showing::None ? "another advertisement is on screen"
                                   : IsReady(slot, unitId)  ? "the advertisement could not be displayed"
                                                            : "no advertisement is ready"};
        // A failed show uses up the loaded advertisement, as a broken creative would.
        if (slot.state == AdLoadState::Loaded && _showing == Showing::None) slot.state = AdLoadState::Failed;
        slot.lastError = ErrorText(error);
        // The id, error and details are copied because the report outlives this call's arguments.
        // The events are held by reference, as they belong to the same object as the queue.
        Later([&events, unitId, error, info] { events.OnAdDisplayFailedEvent.Raise(unitId, error, info); });
        return;
    }
    slot.state = AdLoadState::Showing;
    // The card appears within this call; only its reports wait for the next frame.
    OpenCard(&slot == &_rewarded ? Showing::Rewarded : Showing::Interstitial, NextCard());
    Later([this, &events, unitId, info] {
        // The revenue is drawn once, so both events report the same amount.
        const AdInfo paid = Impression(info);
        events.OnAdDisplayedEvent.Raise(unitId, paid);
        events.OnAdRevenuePaidEvent.Raise(unitId, paid);
    });
}

void LocalAdNetwork::OpenCard(Showing kind, const LocalAdSettings::Card& content) {
    // Callers make sure that no card is on screen, since the view kept in _card is overwritten
    // here. The reward flag is cleared on opening and not on closing, so it can still be read
    // after a rewarded card has gone.
    _showing = kind;
    _cardSeconds = 0;
    _rewardEarned = false;
    _card = AdCardView::Build(*transform(), content, settings.sortingOrder);
    _card.close->onClick.Add(this, &LocalAdNetwork::OnClosePressed);
    // A rewarded card can be left at any time, without its reward; an interstitial only after its countdown.
    _card.ShowClose(kind != Showing::Interstitial);
    // A step of no time writes the first countdown text at once, so the card does not wait a frame
    // for it.
    StepCard(0);
}

void LocalAdNetwork::StepCard(float seconds) {
    if (_showing == Showing::None || _showing == Showing::Consent) return;
    _cardSeconds += seconds;
    if (_showing == Showing::Interstitial) {
        // With a wait of 5 seconds and 1.5 gone, the text is "Close in 4" and the progress 0.3. A
        // wait of 0 makes the card closable at once and avoids the division.
        const float wait = settings.interstitialCloseAfter;
        const bool closable = _cardSeconds >= wait;
        _card.ShowClose(closable);
        _card.ShowCountdown(closable ? "" : "Close in " + WholeSeconds(wait - _cardSeconds),
                            wait > 0 ? _cardSeconds / wait : 1);
        return;
    }
    const float length = settings.rewardedSeconds;
    // The flag makes the reward event go out once per card, though the card stays open after its
    // time is up.
    if (!_rewardEarned && _cardSeconds >= length) {
        _rewardEarned = true;
        const AdInfo info = InfoFor(_rewarded);
        rewarded.OnAdReceivedRewardEvent.Raise(_rewarded.unitId, info);
    }
    _card.ShowCountdown(_rewardEarned ? "Reward earned!" : "Reward in " + WholeSeconds(length - _cardSeconds) + " s",
                        length > 0 ? _cardSeconds / length : 1);
}

Button* LocalAdNetwork::closeButton() const {
    Button* button = _card.close.Get();
    return button != nullptr && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

LocalAdNetwork::Slot* LocalAdNetwork::ShowingSlot() {
    switch (_showing) {
        case Showing::Interstitial: return &_interstitial;
        case Showing::Rewarded: return &_rewarded;
        default: return nullptr;
    }
}

void LocalAdNetwork::OnClosePressed() {
    if (_showing == Showing::None) return;
    // The slot is looked up first, because ShowingSlot reads _showing, which the next line clears.
    Slot* slot = ShowingSlot();
    _showing = Showing::None;
    _card.Destroy();
    if (slot == nullptr) return;  // the consent card reports nothing
    // The screen and the slot are both free before the hidden event, so its handler can load the
    // next advertisement or open another card. The event is the same whether or not a reward was
    // earned.
    slot->state = AdLoadState::NotRequested;
    const AdInfo info = InfoFor(*slot);
    (this->*slot->events).OnAdHiddenEvent.Raise(slot->unitId, info);
}

void LocalAdNetwork::ShowCmpForExistingUser() {
    // A request made while a card is up is dropped, not queued. The consent card in turn makes
    // advertisement shows fail until it is closed.
    if (_showing != Showing::None) return;
    OpenCard(Showing::Consent, CONSENT_CARD);
}

void LocalAdNetwork::ShowMediationDebugger() {
    if (debugger() != nullptr) return;
    Verbose("mediation debugger opened");
    // Above the cards and the banner: it is opened over whatever is on screen.
    _debugger = LocalMediationDebugger::Open(*transform(), *this, settings.sortingOrder + 1);
}

LocalMediationDebugger* LocalAdNetwork::debugger() const {
    LocalMediationDebugger* debugger = _debugger.Get();
    return debugger != nullptr && debugger->IsOpen() ? debugger : nullptr;
}

LocalAdStatus LocalAdNetwork::status() const {
    LocalAdStatus status;
    if (!settings.networkName.empty()) status.identity.emplace_back("Network", settings.networkName);
    status.identity.emplace_back("SDK", _initialized ? "initialised" : _initializing ? "initialising" : "not started");
    if (!settings.countryCode.empty()) status.identity.emplace_back("Country", settings.countryCode);
    status.identity.emplace_back("Consent region", settings.gdprGeography ? "GDPR" : "outside GDPR");
    // Whether the player is known to the network, not who: the identifier stays off the screen as it stays off the log.
    status.identity.emplace_back("User id", _userId.empty() ? "not set" : "set");
    status.units = {{"Banner", _bannerUnitId, BannerState(), _bannerError},
                    {"Interstitial", _interstitial.unitId, _interstitial.state, _interstitial.lastError},
                    {"Rewarded", _rewarded.unitId, _rewarded.state, _rewarded.lastError}};
    return status;
}

void LocalAdNetwork::CreateBanner(const std::string& unitId, BannerPosition position, const std::string& placement) {
    _bannerUnitId = unitId;
    _bannerPlacement = placement;
    // Creating a banner again starts a new load but leaves _bannerShown alone, so a banner that
    // was showing comes back by itself when the load ends.
    _bannerLoaded = false;
    _bannerError.clear();
    _bannerSecondsLeft = settings.bannerLoadSeconds;
    // The view is built once and reused, which also keeps the press handler from being added
    // twice.
    if (!_bannerView.root) {
        _bannerView = AdBannerView::Build(*transform(), settings.bannerText.empty() ? FALLBACK_CARD.text
                                                                                    : settings.bannerText,
                                          settings.sortingOrder);
        _bannerView.button->onClick.Add(this, &LocalAdNetwork::OnBannerPressed);
    }
    _bannerView.SetShown(false);
}

void LocalAdNetwork::ShowBanner(const std::string& unitId) {
    if (unitId != _bannerUnitId) return;
    // The wish is remembered even before anything has loaded; StepBanner then reveals the banner
    // when its load ends.
    _bannerShown = true;
    _bannerView.SetShown(_bannerLoaded);
}

void LocalAdNetwork::HideBanner(const std::string& unitId) {
    if (unitId != _bannerUnitId) return;
    _bannerShown = false;
    _bannerView.SetShown(false);
}

void LocalAdNetwork::StepBanner(float seconds) {
    if (_bannerUnitId.empty() || !_initialized) return;
    // A hidden banner neither loads nor refreshes once it has its first advertisement.
    if (_bannerLoaded && !_bannerShown) return;
    // The countdown pauses while a loaded banner is hidden: with a refresh of 30 seconds, one
    // hidden after 12 has 18 left when it is shown again.
    _bannerSecondsLeft -= seconds;
    if (_bannerSecondsLeft > 0) return;
    AdInfo info{_bannerUnitId, "BANNER", settings.networkName, "bottom", _bannerPlacement, "house-banner", 0};
    if (settings.failBannerLoads) {
        const ErrorInfo error{204, "no fill"};
        // A failed load is tried again after the refresh time, not the shorter load time.
        // _bannerLoaded is untouched, so an earlier advertisement stays on screen.
        _bannerSecondsLeft = settings.bannerRefreshSeconds;
        _bannerError = ErrorText(error);
        banner.OnAdLoadFailedEvent.Raise(_bannerUnitId, error);
        return;
    }
    _bannerLoaded = true;
    _bannerView.SetShown(_bannerShown);
    _bannerSecondsLeft = settings.bannerRefreshSeconds;
    banner.OnAdLoadedEvent.Raise(_bannerUnitId, info);
    // Only a shown banner counts as an impression and pays; a load that ends while it is hidden
    // raises just the loaded event.
    if (_bannerShown) banner.OnAdRevenuePaidEvent.Raise(_bannerUnitId, Impression(info));
}

void LocalAdNetwork::OnBannerPressed() {
    banner.OnAdClickedEvent.Raise(_bannerUnitId, {_bannerUnitId, "BANNER", settings.networkName, "bottom",
                                                  _bannerPlacement, "house-banner", 0});
}

AdLoadState LocalAdNetwork::BannerState() const {
    if (_bannerUnitId.empty()) return AdLoadState::NotRequested;
    // A loaded banner keeps its advertisement through failed refreshes.
    if (_bannerLoaded) return _bannerShown ? AdLoadState::Showing : AdLoadState::Loaded;
    // The error stays set during the retry, so the state reads Failed until a load succeeds or the
    // banner is created again.
    return _bannerError.empty() ? AdLoadState::Loading : AdLoadState::Failed;
}

LocalAdNetwork::AdInfo LocalAdNetwork::InfoFor(const Slot& slot) const {
    // Slots are told apart by address, here and in the helpers below, so they must be passed by
    // reference: a copy would count as the interstitial.
    const bool isRewarded = &slot == &_rewarded;
    return {slot.unitId, slot.format, settings.networkName, isRewarded ? "rewarded-card" : "interstitial-card", "",
            "house-card-" + std::to_string(_nextCard), 0};
}

LocalAdNetwork::AdInfo LocalAdNetwork::Impression(AdInfo info) {
    ++_impressions;
    const double mean = info.adFormat == "BANNER"     ? settings.bannerRevenue
                        : info.adFormat == "REWARDED" ? settings.rewardedRevenue
                                                      : settings.interstitialRevenue;
    // Splitmix64: a generator of its own, so that showing an advertisement leaves the game's draws as they were.
    uint64_t z = (_revenueState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fill a double exactly and give a value from 0 up to but not including 1.
    // With a mean of 0.012, a draw of 0.25 pays 0.012 * 0.75 = 0.009.
    const double unit = static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
    info.revenue = mean * (0.5 + unit);
    return info;
}

float LocalAdNetwork::LoadSeconds(const Slot& slot) const {
    return &slot == &_rewarded ? settings.rewardedLoadSeconds : settings.interstitialLoadSeconds;
}

bool LocalAdNetwork::LoadsFail(const Slot& slot) const {
    return &slot == &_rewarded ? settings.failRewardedLoads : settings.failInterstitialLoads;
}

bool LocalAdNetwork::ShowsFail(const Slot& slot) const {
    return &slot == &_rewarded ? settings.failRewardedShows : settings.failInterstitialShows;
}

const LocalAdSettings::Card& LocalAdNetwork::NextCard() {
    if (settings.cards.empty()) return FALLBACK_CARD;
    // The counter only grows and the remainder picks the card: three cards come as 0, 1, 2, 0.
    // Only advertisements take a turn, as the consent card has its own text.
    return settings.cards[_nextCard++ % settings.cards.size()];
}

void LocalAdNetwork::Verbose(const std::string& message) const {
    if (_verbose) Log::Debug("ads", "[LocalAdNetwork] " + message);
}

}  // namespace Orvane::Platform
