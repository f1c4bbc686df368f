#pragma once

#include <map>
#include <vector>

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "progression/UnlockData.h"

namespace Orvane {

// Hands out new content by level: each unlock step's objects go from locked to unlocked when the unlock level (levels
// played plus the offset the player bought with advertisements) reaches the step. Feeds the win screen's progress
// bar from the previous step to the next one.
class DragDrop;
class MenuWinUnlock;

class FeaturesUnlock : public NQBehaviour {
public:
    // Scene wiring.
    bool _unlockAll = false;
    std::vector<UnlockData> _lockedFeatures;

    // The first item cell of the next step (right after a step was reached: of the step just reached), or none.
    DragDrop* GetLatest() const;
    // Reaches the next step at once.
    void UnlockNow();
    // One win's worth of progress.
    void Increase();

    int GetUnlockLevel() const;
    // 0 at a step just reached, 1 when the next one is reached.
    float GetPercent() const;
    bool HasNextStep() const { return _nextStepLevel != -1; }
    int previousStepLevel() const { return _previousStepLevel; }
    int nextStepLevel() const { return _nextStepLevel; }
    int curLevel() const { return _curLevel; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UnlockFeature(int key, bool value);
    void LockAll(bool b);
    void UnlockPreviousFeatures();
    void SetNextStep();
    int PreviousUnlockedLevel() const;
    int NextUnlockedLevel() const;
    Platform::Sprite* GetSprite(int lvl) const;
    void OnStateChange(Game::States state);
    static MenuWinUnlock* WinScreen();

    std::map<int, std::vector<Platform::Ref<Platform::GameObject>>> _features;
    int _curLevel = 0;
    int _previousStepLevel = 1;
    int _nextStepLevel = -1;
    bool _isActive = true;
};

}  // namespace Orvane
