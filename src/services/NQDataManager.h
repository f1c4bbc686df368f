#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>

#include "services/BaseManager.h"

namespace Orvane::GameShell {

// The service layer's own persisted entries, through the game's key-value store (each stored under its key + "1"):
// launch and game counts, first-launch time, sound and vibration switches, consents, language, advertisement counts,
// the A/B sample, the advertising id, revenue not yet reported, and the attribution milestones already sent.
class NQDataManager : public BaseManager {
public:
    static constexpr const char* PLAYER_LAUNCH_COUNT = "NQ_PLAYER_LAUNCH_COUNT";
    static constexpr const char* PLAYER_GAME_COUNT = "NQ_PLAYER_GAME_COUNT";
    static constexpr const char* ADVERTISING_ID = "ADVERTISING_ID";
    static constexpr const char* IOS_CONSENT_SHOWN = "IOS_CONSENT_SHOWN";
    static constexpr const char* VIBRATION = "VIBRATION";
    static constexpr const char* SOUNDEFFECT = "SOUNDEFFECT";
    static constexpr const char* SOUNDMUSIC = "SOUNDMUSIC";
    static constexpr const char* AB_PLAYER_SAMPLE = "NQ_PLAYER_SAMPLE";
    static constexpr const char* DUSKFEN_REVENUE = "DUSKFEN_REVENUE";
    static constexpr const char* LANGUAGE = "LANGUAGE";
    static constexpr const char* GDPR_ADS = "GDPR_ADS";
    static constexpr const char* GDPR_ANALYTICS = "GDPR_ANALYTICS";
    static constexpr const char* INTERSTITIALS_NB = "INTERSTITIALS_NB";
    static constexpr const char* REWARDEDS_NB = "REWARDEDS_NB";
    static constexpr const char* TIMESTAMP = "TIMESTAMP";
    static constexpr const char* MMP_EVENT = "MMP_EVENT_";
    static constexpr int DEFAULT_VIBRATION = 1;
    static constexpr int DEFAULT_SOUNDEFFECT = 1;
    static constexpr int DEFAULT_SOUNDMUSIC = 1;
    static constexpr const char* DEFAULT_LANGUAGE = "EN";

    int ExecutionOrder() const override { return -15; }

    int GetPlayerLaunchCount() const;
    void SetPlayerLaunchCount(int amount);
    void IncrementPlayerLaunchCount();
    int GetPlayerGameCount() const;
    void SetPlayerGameCount(int amount);
    void IncrementPlayerGameCount();

    // Whole seconds since 1970-01-01 UTC.
    static int32_t GetTimestamp();
    // Seconds since the first launch.
    int32_t GetDiffTimestamp() const;

    std::string GetAdvertisingId() const;
    void SetAdvertisingId(const std::string& id);
    bool GetIosConsentFlowShown() const;
    void SetIosConsentFlowShown();

    bool GetVibration() const;
    bool GetSoundEffect() const;
    bool GetSoundMusic() const;
    void SetVibration(bool on);
    void SetSoundEffect(bool on);
    void SetSoundMusic(bool on);
    void ToggleVibration();
    void ToggleSoundEffect();
    void ToggleSoundMusic();

    std::string GetPlayerSample() const;
    void SetPlayerSample(const std::string& sample);
    bool HasPlayerSample() const;
    void DeletePlayerSample();

    // Revenue not yet reported, by format + network + country; empty when none is stored or it cannot be read.
    std::map<std::string, double> GetDuskFenRevenue() const;
    void SetDuskFenRevenue(const std::map<std::string, double>& revenues);

    std::string GetLanguage() const;
    void SetLanguage(const std::string& lang);
    bool HasLanguage() const;

    bool GetGdprAds() const;
    void SetGdprAds(bool consent);
    bool GetGdprAnalytics() const;
    void SetGdprAnalytics(bool consent);

    // Called each time a full-screen advertisement comes on screen; sends the count's milestone event, if any.
    int GetInterstitialsNb() const;
    void IncrementInterstitialsNb();
    int GetRewardedsNb() const;
    void IncrementRewardedsNb();

    // At the end of each game: the milestone of a won level, then "nq_level_finished".
    void IncrementLevelPlayed(int level, bool win);

    bool IsMmpEventSent(const std::string& name) const;
    void SetMmpEventSent(const std::string& name, bool sent);

protected:
    void Awake() override;

private:
    // Sends "<value><endString>" to attribution and "nq_<value><endString>" to analytics the first time `value`
    // reaches an entry of `milestones`.
    void CheckMmpEvent(int value, std::span<const int> milestones, const std::string& endString);

    std::array<int, 3> _interstitialsWatchedMilestones{10, 15, 20};
    std::array<int, 3> _rewardedsWatchedMilestones{2, 5, 7};
    std::array<int, 17> _levelsReachedMilestones{3, 5, 7, 10, 15, 20, 25, 30, 40, 50, 100, 150, 200, 250, 300, 400, 500};
};

}  // namespace Orvane::GameShell
