/*
 * Reads and writes the service layer's saved values straight through ADataManager, with no cached
 * copies, so a getter sees the latest stored value or a default. The advertisement counters and
 * won levels also drive one-time events: CheckMmpEvent compares the number with a milestone list
 * and reports a match to attribution and analytics through NQMANAGER. Awake registers the object
 * with the root, which then calls it at launch and at the start and end of each game.
 */
#include "services/NQDataManager.h"

#include <algorithm>
#include <chrono>

#include "progression/ADataManager.h"
#include "services/AnalyticsManager.h"
#include "services/MmpManager.h"
#include "services/NQManager.h"

namespace Orvane::GameShell {

using Store = ADataManager;

void NQDataManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    // The root's dataManager() stays null without this call, and launches and games would go
    // uncounted.
    root->SetDataManager(this);
    // Written once: later launches find the key and keep the first time, from which
    // GetDiffTimestamp measures.
    if (!Store::HasKey(TIMESTAMP)) Store::SetInt(TIMESTAMP, GetTimestamp());
}

int NQDataManager::GetPlayerLaunchCount() const { return Store::GetInt(PLAYER_LAUNCH_COUNT, 0); }
void NQDataManager::SetPlayerLaunchCount(int amount) { Store::SetInt(PLAYER_LAUNCH_COUNT, amount); }
void NQDataManager::IncrementPlayerLaunchCount() { SetPlayerLaunchCount(GetPlayerLaunchCount() + 1); }
int NQDataManager::GetPlayerGameCount() const { return Store::GetInt(PLAYER_GAME_COUNT, 0); }
void NQDataManager::SetPlayerGameCount(int amount) { Store::SetInt(PLAYER_GAME_COUNT, amount); }
void NQDataManager::IncrementPlayerGameCount() { SetPlayerGameCount(GetPlayerGameCount() + 1); }

int32_t NQDataManager::GetTimestamp() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The integer division drops the milliseconds: 1700000000999 ms gives 1700000000.
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() / 1000);
}

int32_t NQDataManager::GetDiffTimestamp() const { return GetTimestamp() - Store::GetInt(TIMESTAMP, 0); }

std::string NQDataManager::GetAdvertisingId() const { return Store::GetString(ADVERTISING_ID, ""); }
void NQDataManager::SetAdvertisingId(const std::string& id) { Store::SetString(ADVERTISING_ID, id); }
bool NQDataManager::GetIosConsentFlowShown() const { return Store::GetBool(IOS_CONSENT_SHOWN, false); }
void NQDataManager::SetIosConsentFlowShown() { Store::SetBool(IOS_CONSENT_SHOWN, true); }

// The switches are stored as integers, and just 1 counts as on. With nothing stored the default of
// 1 applies, so a first toggle writes 0.
bool NQDataManager::GetVibration() const { return Store::GetInt(VIBRATION, DEFAULT_VIBRATION) == 1; }
bool NQDataManager::GetSoundEffect() const { return Store::GetInt(SOUNDEFFECT, DEFAULT_SOUNDEFFECT) == 1; }
bool NQDataManager::GetSoundMusic() const { return Store::GetInt(SOUNDMUSIC, DEFAULT_SOUNDMUSIC) == 1; }
void NQDataManager::SetVibration(bool on) { Store::SetInt(VIBRATION, on ? 1 : 0); }
void NQDataManager::SetSoundEffect(bool on) { Store::SetInt(SOUNDEFFECT, on ? 1 : 0); }
void NQDataManager::SetSoundMusic(bool on) { Store::SetInt(SOUNDMUSIC, on ? 1 : 0); }
void NQDataManager::ToggleVibration() { SetVibration(!GetVibration()); }
void NQDataManager::ToggleSoundEffect() { SetSoundEffect(!GetSoundEffect()); }
void NQDataManager::ToggleSoundMusic() { SetSoundMusic(!GetSoundMusic()); }

std::string NQDataManager::GetPlayerSample() const { return Store::GetString(AB_PLAYER_SAMPLE, ""); }
void NQDataManager::SetPlayerSample(const std::string& sample) { Store::SetString(AB_PLAYER_SAMPLE, sample); }
// Tells an unset sample from a stored empty one, which GetPlayerSample cannot.
bool NQDataManager::HasPlayerSample() const { return Store::HasKey(AB_PLAYER_SAMPLE); }
void NQDataManager::DeletePlayerSample() { Store::DeleteKey(AB_PLAYER_SAMPLE); }

std::map<std::string, double> NQDataManager::GetDuskFenRevenue() const {
    // The store reports an entry it cannot read and falls back on the empty map.
    return Store::GetObject<std::map<std::string, double>>(DUSKFEN_REVENUE, "{}");
}
// Replaces the whole map, so a caller adding revenue must read the map, change it and write it
// back, or the other entries are lost.
void NQDataManager::SetDuskFenRevenue(const std::map<std::string, double>& revenues) {
    Store::SetObject(DUSKFEN_REVENUE, revenues);
}

std::string NQDataManager::GetLanguage() const { return Store::GetString(LANGUAGE, DEFAULT_LANGUAGE); }
void NQDataManager::SetLanguage(const std::string& lang) { Store::SetString(LANGUAGE, lang); }
// GetLanguage returns "EN" both for a stored "EN" and for no entry; this tells the two apart.
bool NQDataManager::HasLanguage() const { return Store::HasKey(LANGUAGE); }

// Both consents read as given until a choice is stored.
bool NQDataManager::GetGdprAds() const { return Store::GetBool(GDPR_ADS, true); }
void NQDataManager::SetGdprAds(bool consent) { Store::SetBool(GDPR_ADS, consent); }
bool NQDataManager::GetGdprAnalytics() const { return Store::GetBool(GDPR_ANALYTICS, true); }
void NQDataManager::SetGdprAnalytics(bool consent) { Store::SetBool(GDPR_ANALYTICS, consent); }

int NQDataManager::GetInterstitialsNb() const { return Store::GetInt(INTERSTITIALS_NB, 0); }
// Going from 9 to 10 stores 10, then sends "10_interstitials_watched" to attribution and
// "nq_10_interstitials_watched" to analytics. Going from 10 to 11 just stores the count.
void NQDataManager::IncrementInterstitialsNb() {
    const int count = GetInterstitialsNb() + 1;
    Store::SetInt(INTERSTITIALS_NB, count);
    CheckMmpEvent(count, _interstitialsWatchedMilestones, "_interstitials_watched");
}
int NQDataManager::GetRewardedsNb() const { return Store::GetInt(REWARDEDS_NB, 0); }
void NQDataManager::IncrementRewardedsNb() {
    const int count = GetRewardedsNb() + 1;
    Store::SetInt(REWARDEDS_NB, count);
    CheckMmpEvent(count, _rewardedsWatchedMilestones, "_rewardeds_watched");
}

void NQDataManager::IncrementLevelPlayed(int level, bool win) {
    // The level's own number is matched, not a count of wins: winning level 5 sends
    // "5_level_reached", and winning it again sends nothing more.
    if (win) CheckMmpEvent(level, _levelsReachedMilestones, "_level_reached");
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->LogEvent("nq_level_finished");
}

bool NQDataManager::IsMmpEventSent(const std::string& name) const { return Store::GetBool(MMP_EVENT + name, false); }
void NQDataManager::SetMmpEventSent(const std::string& name, bool sent) { Store::SetBool(MMP_EVENT + name, sent); }

void NQDataManager::CheckMmpEvent(int value, std::span<const int> milestones, const std::string& endString) {
    const std::string name = std::to_string(value) + endString;
    // The match is exact, so a value between two milestones, such as level 4, sends nothing.
    if (std::find(milestones.begin(), milestones.end(), value) == milestones.end() || IsMmpEventSent(name)) return;
    if (NQMANAGER && NQMANAGER->mmpManager()) NQMANAGER->mmpManager()->SendEvent(name);
    // Stored under a key such as "MMP_EVENT_5_level_reached", so the event stays marked across
    // runs.
    SetMmpEventSent(name, true);
    if (NQMANAGER && NQMANAGER->analyticsManager()) NQMANAGER->analyticsManager()->LogEvent("nq_" + name);
}

}  // namespace Orvane::GameShell
