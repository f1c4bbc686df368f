#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/EventLog.h"
#include "services/BaseManager.h"

namespace Orvane::GameShell {

// One shown advertisement as the play session keeps it.
struct AdData {
    double revenue = 0;
    std::string country_code;
    std::string network_name;
    std::string ad_unit_id;
    std::string network_placement;
    std::string placement;
    std::string creative_id;
};

// One game of the play session.
struct GameData {
    int level = 0;
    float score = 0;
    std::string status;  // "START" while running, then "WIN" or "LOSE"
};

// The analytics service: named events go to the local analytics log (analytics.jsonl in the data directory), and the
// play session counts events, games and shown advertisements in memory.
class AnalyticsManager : public BaseManager {
public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    int ExecutionOrder() const override { return -15; }

    void LogEvent(const std::string& name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object());
    const Platform::EventLog& firebaseEvents() const { return _firebase; }

    void OnGameStarted(int level);
    void OnGameFinished(bool win, float score);
    void AddEvent(const std::string& key, int amount);
    void InterstitialShow() { AddEvent("interstitial_show", 1); }
    void InterstitialClick() { AddEvent("interstitial_click", 1); }
    void RewardedShow() { AddEvent("rewarded_show", 1); }
    void RewardedClick() { AddEvent("rewarded_click", 1); }
    void BannerShow() { AddEvent("banner_show", 1); }
    void BannerClick() { AddEvent("banner_click", 1); }

    void AddInterstitialRecord(AdData record) { _adsInterstitial.push_back(std::move(record)); }
    void AddRewardedRecord(AdData record) { _adsRewarded.push_back(std::move(record)); }
    void AddBannerRecord(AdData record) { _adsBanner.push_back(std::move(record)); }

    const std::map<std::string, int>& events() const { return _events; }
    const std::vector<GameData>& games() const { return _games; }
    const std::vector<AdData>& adsInterstitial() const { return _adsInterstitial; }
    const std::vector<AdData>& adsRewarded() const { return _adsRewarded; }
    const std::vector<AdData>& adsBanner() const { return _adsBanner; }
    int nb_start() const { return _nbStart; }
    int nb_win() const { return _nbWin; }
    int nb_lose() const { return _nbLose; }

protected:
    void Awake() override;

private:
    Platform::EventLog _firebase;
    std::map<std::string, int> _events;
    std::vector<GameData> _games;
    std::optional<size_t> _runningGame;
    std::vector<AdData> _adsInterstitial;
    std::vector<AdData> _adsRewarded;
    std::vector<AdData> _adsBanner;
    int _nbStart = 0;
    int _nbWin = 0;
    int _nbLose = 0;
};

}  // namespace Orvane::GameShell
