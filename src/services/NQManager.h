#pragma once

#include <memory>

#include "platform/scene/Ref.h"
#include "services/BaseManager.h"
#include "services/NQConfig.h"

namespace Orvane::GameShell {

class AdsManager;
class AnalyticsManager;
class MmpManager;
class NQDataManager;

// The root of the service layer: holds the configuration and every service (each registers itself on creation), and
// turns the start and end of each game into counters and events. One per run: a second copy removes itself.
class NQManager : public BaseManager {
public:
    static Platform::Ref<NQManager> instance;
    static constexpr const char* VERSION = "0.1.0";
    // The attribution event of the 20th launch.
    static constexpr int LAUNCH_MILESTONE = 20;

    // The configuration asset, set when the service object is assembled.
    std::shared_ptr<NQConfig> nqConfig;

    int ExecutionOrder() const override { return -20; }

    // The configuration; the defaults when none was set.
    const NQConfig& config() const;
    // A game is running between OnGameStarted and OnGameFinished.
    bool HasGameStarted() const { return _hasGameStarted; }
    int currentLevel() const { return _currentLevel; }

    AdsManager* adsManager() const;
    void SetAdsManager(AdsManager* manager);
    AnalyticsManager* analyticsManager() const;
    void SetAnalyticsManager(AnalyticsManager* manager);
    MmpManager* mmpManager() const;
    void SetMmpManager(MmpManager* manager);
    NQDataManager* dataManager() const;
    void SetDataManager(NQDataManager* manager);

    // Both ignore a repeat without the other in between.
    void OnGameStarted(int level);
    void OnGameFinished(bool levelComplete, float score);

    // A developer build (this program built for debugging): the configuration's log categories apply.
    static bool IsTestBuild();
    int GetPlayerLaunchCount() const;
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }

protected:
    void Awake() override;
    void Start() override;

private:
    bool _hasGameStarted = false;
    int _currentLevel = 0;
    Platform::Ref<AdsManager> _adsManager;
    Platform::Ref<AnalyticsManager> _analyticsManager;
    Platform::Ref<MmpManager> _mmpManager;
    Platform::Ref<NQDataManager> _dataManager;
};

}  // namespace Orvane::GameShell
