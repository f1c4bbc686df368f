#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Orvane::GameShell {

// One game of the play session.
struct GameData {
    int level = 0;
    float score = 0;
    std::string status;  // "START" while running, then "WIN" or "LOSE"
    // Milliseconds of game time; none until the game ends (or the session ends while it runs).
    std::optional<int> playtime;
};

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

// What the attribution service knows of the install; fields it did not report are null.
struct TenjinData {
    bool is_init = false;
    std::optional<std::string> advertising_id;
    std::optional<std::string> ad_network;
    std::optional<std::string> campaign_id;
    std::optional<std::string> campaign_name;
    std::optional<std::string> site_id;
    std::optional<std::string> referrer;
    std::optional<std::string> deferred_deeplink_url;
    bool clicked_tenjin_link = false;
    bool is_first_session = false;
};

// One play session: from the start of the game (or its return from a pause) to its pause or end.
struct SessionData {
    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    int nb_start = 0;
    int nb_win = 0;
    int nb_lose = 0;
    int playtime = 0;
    int time_load = 0;
    int time_no_ads = 0;
    int time_ads = 0;
    int fps = 0;
    int fps_no_ads = 0;
    int fps_ads = 0;
    std::string app_tracking_status;
    std::string push_notif_status;
    TenjinData tenjin;
    std::string bundleID;
    std::string mmp;
    std::string mediation;
    std::string installerName;
    std::map<std::string, int> events;
    std::vector<GameData> games;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
};

// Every field under its own name, in the order above; strings that are absent are null.
nlohmann::ordered_json ToJson(const TenjinData& data);
nlohmann::ordered_json ToJson(const SessionData& session);

}  // namespace Orvane::GameShell
