/*
 * Gathers one record per session and posts it as JSON when the application pauses or quits; coming
 * back from a pause opens a new session. Start fills in the device and game data once, Update
 * sorts frame times into loading, play and advertisements, and the game and event methods write
 * into the open session. EndSession turns all this into totals, sends them and closes the session.
 * Named events take a separate path: LogEvent writes them to a log in the data directory.
 */
#include "services/AnalyticsManager.h"

#include <chrono>
#include <cmath>

#include "platform/base/BuildInfo.h"
#include "platform/base/Guid.h"
#include "platform/base/Log.h"
#include "platform/base/SystemInfo.h"
#include "platform/time/Time.h"
#include "services/ABTestingManager.h"
#include "services/AdsManager.h"
#include "services/NQDataManager.h"
#include "services/NQManager.h"
#include "services/PushNotificationManager.h"
#include "services/RequestManager.h"
#include "services/TenjinManager.h"

namespace Orvane::GameShell {

Platform::Ref<AnalyticsManager> AnalyticsManager::_current;

namespace {
// std::lround rounds halves away from zero, so 2.5 gives 3.
int Rounded(double value) { return static_cast<int>(std::lround(value)); }
int Milliseconds(float seconds) { return Rounded(static_cast<double>(seconds) * 1000.0); }
// 120 frames in 2 seconds give 60. A total of zero seconds, as when no advertisement was shown,
// gives 0 instead of a division by zero.
int PerSecond(int frames, double seconds) { return seconds > 0 ? Rounded(frames / seconds) : 0; }
// Wall-clock time, used to measure how long a pause lasted.
double UtcSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

AnalyticsManager* AnalyticsManager::Current() { return _current.Get(); }

void AnalyticsManager::Awake() {
    NQManager* root = Root();
    if (root == nullptr) return;
    _current = this;
    root->SetAnalyticsManager(this);
    _firebase = Platform::EventLog::InDataDirectory(FILE_NAME);
}

void AnalyticsManager::OnDestroy() {
    // Only the registered object clears the reference, so destroying another instance does not
    // unregister the current one.
    if (_current == this) _current = nullptr;
    BaseManager::OnDestroy();
}

void AnalyticsManager::Start() {
    if (Root() == nullptr) return;
    FillAppData();
    GetSession();
    // Set last: pauses and quits that come before this point are ignored, as there is no filled
    // record to send yet.
    _onStart = true;
}

void AnalyticsManager::FillAppData() {
    // The root is used without a check here, so callers must have made sure that it exists, as
    // Start does.
    const NQManager* root = Root();
    const Platform::SystemInfo& system = Platform::SystemInfo::Get();
    _appData.device_key = root->config().deviceKey();
    _appData.device_model = system.deviceModel;
    _appData.device_os_version = system.operatingSystem;
    _appData.device_memory_size = system.memoryMegabytes;
    _appData.device_processor_count = system.processorCount;
    _appData.device_processor_frequency = system.processorMegahertz;
    _appData.device_processor_type = system.processorType;
    _appData.game_key = root->config().gameNqId;
    _appData.game_version = Platform::GAME_VERSION;
    if (ABTestingManager* ab = ABTestingManager::Current()) _appData.game_ab_testing = ab->GetPlayerSample();
    _appData.sdk_version = NQConfig::VERSION;
}

SessionData& AnalyticsManager::GetSession() {
    // Opens a session on demand, so a game or event reported after EndSession goes into a new
    // session.
    if (!_session) StartSession();
    return *_session;
}

void AnalyticsManager::StartSession() {
    const NQManager* root = Root();
    SessionData session;
    session.key = Platform::NewGuid();
    session.bundleID = root != nullptr ? root->config().GetAndroidId() : std::string();
    session.mmp = root != nullptr && root->config().MmpTenjin ? "TENJIN" : "";
    session.mediation = "APPLOVIN";
    // Installed from a package or run from where it was built: no store installed it.
    session.installerName = "";
    _session = std::move(session);
    _sessionPlaytime = Platform::Time::time();
}

// Unscaled time, because AdsManager sets the time scale to 0 under a full-screen advertisement and
// scaled frames would then last nothing.
void AnalyticsManager::Update() { CountFrame(Platform::Time::unscaledDeltaTime()); }

void AnalyticsManager::CountFrame(double seconds) {
    // The first TIME_LOAD_NB frames count as loading whatever is on screen, and stay out of the
    // frame rates.
    if (_timeNb < TIME_LOAD_NB) {
        _timeLoad += seconds;
        ++_timeNb;
    } else if (AdsManager::AnyFullScreenVisible()) {
        _fpsAdsTime += seconds;
        ++_fpsAdsNb;
    } else {
        _fpsNoAdsTime += seconds;
        ++_fpsNoAdsNb;
    }
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!_onStart) return;
    if (paused) {
        EndSession();
        pauseTime = UtcSeconds();
        return;
    }
    StartSession();
    // The frame that comes back holds the whole pause: it does not count as play.
    _fpsNoAdsTime -= UtcSeconds() - pauseTime;
    // The count is lowered in advance for the frame that CountFrame adds. After a 30-second pause,
    // a frame of 30.02 seconds adds just 0.02 seconds and no frame to the totals.
    --_fpsNoAdsNb;
}

void AnalyticsManager::OnApplicationQuit() {
    BaseManager::OnApplicationQuit();
    if (!_onStart) return;
    EndSession();
    // Comes after EndSession, so that the record just posted is among the requests to be finished.
    if (RequestManager* requests = RequestManager::Current()) requests->FinishPending();
}

void AnalyticsManager::EndSession() {
    // A quit during a pause finds the session already closed, so the record is not sent twice.
    if (!_session) return;
    const NQManager* root = Root();
    SessionData& session = *_session;
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    if (data != nullptr) _appData.device_advertising_id = data->GetAdvertisingId();
    session.is_first = root != nullptr && root->IsFirstTimeAppLaunched();
    session.is_consent_flow_shown = false;
    session.consent_flow_status = 0;
    const float now = Platform::Time::time();
    session.playtime = Milliseconds(now - _sessionPlaytime);
    // These three times are in whole seconds, while playtime is in milliseconds.
    session.time_load = Rounded(_timeLoad);
    session.time_no_ads = Rounded(_fpsNoAdsTime);
    session.time_ads = Rounded(_fpsAdsTime);
    // Computed from the sums, not from the two rates: 600 frames in 10 seconds and 60 in 2 give
    // 660 / 12 = 55, not the mean of 60 and 30.
    session.fps = PerSecond(_fpsNoAdsNb + _fpsAdsNb, _fpsNoAdsTime + _fpsAdsTime);
    session.fps_no_ads = PerSecond(_fpsNoAdsNb, _fpsNoAdsTime);
    session.fps_ads = PerSecond(_fpsAdsNb, _fpsAdsTime);
    const AdsManager* ads = AdsManager::Current();
    session.app_tracking_status = ads != nullptr ? ads->GetAppTrackingStatus() : "";
    const PushNotificationManager* push = PushNotificationManager::Current();
    session.push_notif_status = push != nullptr ? push->GetStatus() : "";
    if (const TenjinManager* tenjin = TenjinManager::Current()) session.tenjin = tenjin->tenjinData;
    // A game still open is closed in time only: it gets its playtime up to now and keeps the
    // status START.
    if (_gameD && !session.games[*_gameD].playtime) session.games[*_gameD].playtime = Milliseconds(now - _gamePlaytime);

    _appData.session = session;
    _lastRecord = ToJson(_appData);
    if (RequestManager* requests = RequestManager::Current())
        requests->SendPost(requests->GetUrlEmpty(std::string("analytics/") + SESSION_PATH), _lastRecord->dump());
    // The index points into this session's list of games, so it must go together with the session.
    _gameD.reset();
    _session.reset();
}

// Consent is checked only when there is a data manager; without one the event is recorded.
void AnalyticsManager::LogEvent(const std::string& name, nlohmann::ordered_json parameters) {
    const NQManager* root = Root();
    const NQDataManager* data = root != nullptr ? root->dataManager() : nullptr;
    // Without the player's consent to analytics nothing is recorded.
    if (data != nullptr && !data->GetGdprAnalytics()) return;
    _firebase.Record(name, std::move(parameters));
}

void AnalyticsManager::OnGameStarted(int level) {
    SessionData& session = GetSession();
    const float now = Platform::Time::time();
    // A game left without a result gets its playtime when the next one starts, and stays counted
    // in nb_start.
    if (_gameD) session.games[*_gameD].playtime = Milliseconds(now - _gamePlaytime);
    session.games.push_back({level, 0, "START", std::nullopt});
    // An index stays valid when the list grows, where a pointer or reference to the entry might
    // not.
    _gameD = session.games.size() - 1;
    _gamePlaytime = now;
    ++session.nb_start;
}

void AnalyticsManager::OnGameFinished(bool win, float score) {
    // A result with no open game is ignored, for instance when the session was closed by a pause
    // in between.
    if (!_gameD) return;
    SessionData& session = GetSession();
    GameData& game = session.games[*_gameD];
    game.score = score;
    game.playtime = Milliseconds(Platform::Time::time() - _gamePlaytime);
    game.status = win ? "WIN" : "LOSE";
    // Finishing moves the game from one counter to another, so nb_start holds the games without a
    // result. Three starts, one win and one loss leave 1, 1 and 1.
    --session.nb_start;
    ++(win ? session.nb_win : session.nb_lose);
    _gameD.reset();
}

// Amounts under the same key add up within the session: 2 and then 3 give 5.
void AnalyticsManager::AddEvent(const std::string& key, int amount) { GetSession().events[key] += amount; }

void AnalyticsManager::AddCustomEvent(int id, int amount) {
    // Both ends are valid, so custom_event_0 and custom_event_63 are accepted, while 64 is logged
    // as an error and not counted.
    if (id < 0 || id > 63) {
        Platform::Log::Error("services",
                             "[Analytics Manager] The custom event ID  you are trying to send is out of bounds. Please "
                             "have it between 0 and 63 included");
        return;
    }
    AddEvent("custom_event_" + std::to_string(id), amount);
}

}  // namespace Orvane::GameShell
