/*
 * Turns a play session and the records inside it into JSON whose keys keep the order in which they
 * are written here. The session's conversion calls the others: one object for the attribution
 * data, and through ListOf an array for the games and for each kind of advertisement it keeps. The
 * functions read their arguments and share no state.
 */
#include "services/SessionData.h"

namespace Orvane::GameShell {

using nlohmann::ordered_json;

namespace {
// A default-made JSON value is null, so the key stays in the output. A text that is present but
// empty gives an empty string instead.
ordered_json OrNull(const std::optional<std::string>& text) { return text ? ordered_json(*text) : ordered_json(); }

// A game without a playtime is written with 0, the same as one that lasted 0 milliseconds.
ordered_json ToJson(const GameData& game) {
    return {{"level", game.level}, {"score", game.score}, {"status", game.status}, {"playtime", game.playtime.value_or(0)}};
}

// AdData has no currency field, so that key is written as null.
ordered_json ToJson(const AdData& ad) {
    return {{"revenue", ad.revenue},
            {"country_code", ad.country_code},
            {"currency", nullptr},
            {"network_name", ad.network_name},
            {"ad_unit_id", ad.ad_unit_id},
            {"network_placement", ad.network_placement},
            {"placement", ad.placement},
            {"creative_id", ad.creative_id}};
}

template <class T>
ordered_json ListOf(const std::vector<T>& items) {
    // Starting from array() makes an empty vector come out as [] and not as null.
    ordered_json list = ordered_json::array();
    for (const T& item : items) list.push_back(ToJson(item));
    return list;
}
}  // namespace

ordered_json ToJson(const TenjinData& data) {
    return {{"is_init", data.is_init},
            {"advertising_id", OrNull(data.advertising_id)},
            {"ad_network", OrNull(data.ad_network)},
            {"campaign_id", OrNull(data.campaign_id)},
            {"campaign_name", OrNull(data.campaign_name)},
            {"site_id", OrNull(data.site_id)},
            {"referrer", OrNull(data.referrer)},
            {"deferred_deeplink_url", OrNull(data.deferred_deeplink_url)},
            {"clicked_tenjin_link", data.clicked_tenjin_link},
            {"is_first_session", data.is_first_session}};
}

ordered_json ToJson(const SessionData& s) {
    // Made an object up front, so that a session without events gives {} and not null. The map is
    // sorted, so events come out in key order, not in the order they happened.
    ordered_json events = ordered_json::object();
    for (const auto& [key, count] : s.events) events[key] = count;
    // SessionData has no fields for inApps and ads_inapp; both are written as empty arrays.
    return {{"key", s.key},
            {"is_first", s.is_first},
            {"is_consent_flow_shown", s.is_consent_flow_shown},
            {"consent_flow_status", s.consent_flow_status},
            {"nb_start", s.nb_start},
            {"nb_win", s.nb_win},
            {"nb_lose", s.nb_lose},
            {"playtime", s.playtime},
            {"time_load", s.time_load},
            {"time_no_ads", s.time_no_ads},
            {"time_ads", s.time_ads},
            {"fps", s.fps},
            {"fps_no_ads", s.fps_no_ads},
            {"fps_ads", s.fps_ads},
            {"app_tracking_status", s.app_tracking_status},
            {"push_notif_status", s.push_notif_status},
            {"tenjin", ToJson(s.tenjin)},
            {"bundleID", s.bundleID},
            {"mmp", s.mmp},
            {"mediation", s.mediation},
            {"installerName", s.installerName},
            {"events", events},
            {"games", ListOf(s.games)},
            {"inApps", ordered_json::array()},
            {"ads_interstitial", ListOf(s.ads_interstitial)},
            {"ads_rewarded", ListOf(s.ads_rewarded)},
            {"ads_banner", ListOf(s.ads_banner)},
            {"ads_inapp", ordered_json::array()}};
}

}  // namespace Orvane::GameShell
