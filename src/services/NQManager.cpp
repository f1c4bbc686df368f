/*
 * Ties the services together: Awake claims the single root and sets the log categories, Start
 * counts the launch, and the game calls pass each start and finish on to analytics and the data
 * manager. Services are held as Refs and tested before use, so a missing one is skipped.
 */
#include "services/NQManager.h"

#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/MmpManager.h"
#include "services/NQDataManager.h"

namespace Orvane::GameShell {

Platform::Ref<NQManager> NQManager::instance;

const NQConfig& NQManager::config() const {
    // Static because a reference is returned: it must outlive the call when no configuration was
    // set.
    static const NQConfig DEFAULTS;
    return nqConfig ? *nqConfig : DEFAULTS;
}

AdsManager* NQManager::adsManager() const { return _adsManager.Get(); }
void NQManager::SetAdsManager(AdsManager* manager) { _adsManager = manager; }
AnalyticsManager* NQManager::analyticsManager() const { return _analyticsManager.Get(); }
void NQManager::SetAnalyticsManager(AnalyticsManager* manager) { _analyticsManager = manager; }
MmpManager* NQManager::mmpManager() const { return _mmpManager.Get(); }
void NQManager::SetMmpManager(MmpManager* manager) { _mmpManager = manager; }
NQDataManager* NQManager::dataManager() const { return _dataManager.Get(); }
void NQManager::SetDataManager(NQDataManager* manager) { _dataManager = manager; }

bool NQManager::IsTestBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void NQManager::Awake() {
    if (instance && instance != this) {
        // Inactive at once, so that the services beside it neither start nor register with the first root.
        gameObject()->SetActive(false);
        Destroy(gameObject());
        return;
    }
    instance = this;
    NQMANAGER = this;
    // The game never swaps its scene, so the service object lives as long as the run.
    if (nqConfig && !IsTestBuild()) {
        // Changes the shared configuration itself, so other holders of it see logging off too. It
        // must come before the categories are published below.
        nqConfig->activeLogs = None;
        nqConfig->ABDebugLog = false;
    }
    SetActiveLogCategories(config().activeLogs);
    Platform::Log::Info("services", "[GameShell] NQManager : Initialize !");
}

void NQManager::Start() {
    if (!dataManager()) return;
    dataManager()->IncrementPlayerLaunchCount();
    // Tested after the increment, so a stored 19 becomes 20 and subscribes; launch 21 does not.
    if (dataManager()->GetPlayerLaunchCount() != LAUNCH_MILESTONE || !mmpManager()) return;
    Platform::Ref<MmpManager> mmp = mmpManager();
    // The event is sent from the callback, once attribution has started. The captured Ref is
    // tested there in case the manager is gone by then.
    mmp->OnMmpsInit.Add([mmp] {
        if (mmp) mmp->SendEvent("20_game_launch");
    });
}

int NQManager::GetPlayerLaunchCount() const { return dataManager() ? dataManager()->GetPlayerLaunchCount() : 0; }

void NQManager::OnGameStarted(int level) {
    if (_hasGameStarted) return;
    _hasGameStarted = true;
    if (analyticsManager()) analyticsManager()->OnGameStarted(level);
    if (dataManager()) dataManager()->IncrementPlayerGameCount();
    // Kept for OnGameFinished, which receives no level and passes this one to the milestone check.
    _currentLevel = level;
}

void NQManager::OnGameFinished(bool levelComplete, float score) {
    if (!_hasGameStarted) return;
    _hasGameStarted = false;
    if (analyticsManager()) analyticsManager()->OnGameFinished(levelComplete, score);
    if (dataManager()) dataManager()->IncrementLevelPlayed(_currentLevel, levelComplete);
}

}  // namespace Orvane::GameShell
