#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/EventLog.h"
#include "services/AppData.h"
#include "services/BaseManager.h"
#include "services/SessionData.h"

namespace Orvane::GameShell {

// The analytics service: named events go to the local analytics log (analytics/firebase.jsonl in the data
// directory, only with the player's consent to analytics), and each play session counts events, games, shown
// advertisements, play time and frame rates. A session ends when the game pauses or quits: its record is posted to
// the games API and dropped; the next one starts at the resume.
class AnalyticsManager : public BaseManager {
public:
    static constexpr const char* FILE_NAME = "analytics/firebase.jsonl";
    static constexpr bool SHOW_DEBUG = false;
    // The first frames after start-up count as loading.
    static constexpr int TIME_LOAD_NB = 10;
    static constexpr const char* SESSION_PATH = "session";

    static AnalyticsManager* Current();

    int ExecutionOrder() const override { return -15; }

    void LogEvent(const std::string& name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
    const Platform::EventLog& firebaseEvents() const { return _firebase; }

    void OnGameStarted(int level);
    void OnGameFinished(bool win, float score);
    void AddEvent(const std::string& key, int amount);
    // Ids 0 to 63 count as "custom_event_<id>"; others are refused, logged.
    void AddCustomEvent(int id, int amount);
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }

    void AddInterstitialRecord(AdData record) { GetSession().ads_interstitial.push_back(std::move(record)); }
    void AddRewardedRecord(AdData record) { GetSession().ads_rewarded.push_back(std::move(record)); }
    void AddBannerRecord(AdData record) { GetSession().ads_banner.push_back(std::move(record)); }

    // The current session, started on first use.
    SessionData& GetSession();
    const std::map<std::string, int>& events() { return GetSession().events; }
    const std::vector<GameData>& games() { return GetSession().games; }
    const std::vector<AdData>& adsInterstitial() { return GetSession().ads_interstitial; }
    const std::vector<AdData>& adsRewarded() { return GetSession().ads_rewarded; }
    const std::vector<AdData>& adsBanner() { return GetSession().ads_banner; }
    int nb_start() { return GetSession().nb_start; }
    int nb_win() { return GetSession().nb_win; }
    int nb_lose() { return GetSession().nb_lose; }

    // Fills the session's closing figures, posts the record and drops the session.
    void EndSession();
    // The last record posted (or that would have been, with no games API address), for tests.
    const std::optional<nlohmann::ordered_json>& lastRecord() const { return _lastRecord; }
    const AppData& appData() const { return _appData; }

    // Real-time seconds and frames counted without and with a full-screen advertisement, and while loading.
    double noAdsSeconds() const { return _fpsNoAdsTime; }
    int noAdsFrames() const { return _fpsNoAdsNb; }
    double adsSeconds() const { return _fpsAdsTime; }
    int adsFrames() const { return _fpsAdsNb; }
    double loadSeconds() const { return _timeLoad; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void FillAppData();
    void StartSession();
    // The real-time seconds of a frame, as the frame timing counts it.
    void CountFrame(double seconds);

    Platform::EventLog _firebase;
    bool _onStart = false;
    AppData _appData;
    std::optional<SessionData> _session;
    std::optional<size_t> _gameD;
    float _gamePlaytime = 0;
    float _sessionPlaytime = 0;
    double _timeLoad = 0;
    int _timeNb = 0;
    double _fpsNoAdsTime = 0;
    int _fpsNoAdsNb = 0;
    double _fpsAdsTime = 0;
    int _fpsAdsNb = 0;
    // UTC seconds of the last pause.
    double pauseTime = 0;
    std::optional<nlohmann::ordered_json> _lastRecord;

    static Platform::Ref<AnalyticsManager> _current;
};

}  // namespace Orvane::GameShell
