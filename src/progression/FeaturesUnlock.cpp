/*
 * Indexes the authored steps by level, locks all of their objects, then reopens those the player
 * has already reached. From then on each win raises a local level counter, opens the step at the
 * new level if there is one, and updates the win screen's bar. The unlock level is that counter
 * plus the saved offset, read afresh on each call. Awake must fill the map and the counter before
 * Start works out the previous and next steps.
 */
#include "progression/FeaturesUnlock.h"

#include "customization/MenuWinUnlock.h"
#include "platform/scene/GameObject.h"
#include "progression/DataManager.h"
#include "customization/DragDrop.h"
#include "progression/LockedFeature.h"

namespace Orvane {

MenuWinUnlock* FeaturesUnlock::WinScreen() {
    // Gives nullptr when there is no game, no win menu, or a win menu of another type, so callers
    // test the result.
    return GAME ? dynamic_cast<MenuWinUnlock*>(GAME->menuWin.Get()) : nullptr;
}

void FeaturesUnlock::Awake() {
    NQBehaviour::Awake();
    if (GAME) GAME->onStateChange().Add(this, &FeaturesUnlock::OnStateChange);
    for (const UnlockData& step : _lockedFeatures) {
        // Two steps at one level cannot both be told apart on the bar: the first one authored counts.
        _features.emplace(step.level, step.features);
    }
    // Locking comes after the map is filled, since it walks the map, and before the reached steps
    // are opened, since it would close them again.
    LockAll(true);
    _curLevel = DATAMANAGER ? DATAMANAGER->GetLevel() : DataManager::DEFAULT_LEVEL;
    UnlockPreviousFeatures();
}

void FeaturesUnlock::OnDestroy() {
    if (GAME) GAME->onStateChange().Remove(this, &FeaturesUnlock::OnStateChange);
    NQBehaviour::OnDestroy();
}

void FeaturesUnlock::Start() { SetNextStep(); }

int FeaturesUnlock::GetUnlockLevel() const {
    return _curLevel + (DATAMANAGER ? DATAMANAGER->GetLevelUnlock() : DataManager::DEFAULT_UNLOCKLEVEL);
}

float FeaturesUnlock::GetPercent() const {
    const int span = _nextStepLevel - _previousStepLevel;
    // Equal ends would divide by zero, so they count as a full bar. Otherwise, with the previous
    // step at 1, the next at 5 and an unlock level of 3, the result is 2 / 4 = 0.5.
    if (span == 0) return 1;
    return static_cast<float>(GetUnlockLevel() - _previousStepLevel) / static_cast<float>(span);
}

void FeaturesUnlock::UnlockFeature(int key, bool value) {
    const auto found = _features.find(key);
    // Levels without a step are normal here: Increase calls this after each counted win, whether
    // or not something opens at that level.
    if (found == _features.end()) return;
    for (const Platform::Ref<Platform::GameObject>& object : found->second) {
        if (!object) continue;
        // An object with a LockedFeature stays active and shows its own locked state; one without
        // it is simply switched on or off.
        if (auto* feature = object->GetComponent<LockedFeature>()) {
            if (value)
                feature->Unlock();
            else
                feature->Lock();
        } else {
            object->SetActive(value);
        }
    }
}

DragDrop* FeaturesUnlock::GetLatest() const {
    const auto found = _features.find(_nextStepLevel);
    if (found == _features.end()) return nullptr;
    for (const Platform::Ref<Platform::GameObject>& object : found->second)
        if (DragDrop* cell = object ? object->GetComponent<DragDrop>() : nullptr) return cell;
    return nullptr;
}

void FeaturesUnlock::LockAll(bool b) {
    for (const auto& [key, objects] : _features) UnlockFeature(key, !b);
}

void FeaturesUnlock::UnlockPreviousFeatures() {
    const int unlockLevel = GetUnlockLevel();
    for (const auto& [key, objects] : _features)
        if (_unlockAll || unlockLevel >= key) UnlockFeature(key, true);
}

int FeaturesUnlock::PreviousUnlockedLevel() const {
    const int unlockLevel = GetUnlockLevel();
    // Starts at 1, so before any step is reached the bar is measured from the first level.
    int previous = 1;
    for (const auto& [key, objects] : _features)
        if (key <= unlockLevel && key > previous) previous = key;
    return previous;
}

int FeaturesUnlock::NextUnlockedLevel() const {
    // upper_bound looks strictly above the unlock level, so a step just reached is not "next".
    // With steps at 3 and 7, level 3 gives 7 and level 7 gives -1.
    const auto next = _features.upper_bound(GetUnlockLevel());
    return next != _features.end() ? next->first : -1;
}

Platform::Sprite* FeaturesUnlock::GetSprite(int lvl) const {
    for (const UnlockData& step : _lockedFeatures)
        if (step.level == lvl) return step.sprite.Get();
    return nullptr;
}

void FeaturesUnlock::SetNextStep() {
    _previousStepLevel = PreviousUnlockedLevel();
    _nextStepLevel = NextUnlockedLevel();
    MenuWinUnlock* screen = WinScreen();
    if (screen == nullptr) return;
    if (_nextStepLevel == -1)
        screen->DeactiveUnlock();
    else
        screen->SetUI(GetSprite(_nextStepLevel), GetPercent());
}

void FeaturesUnlock::Increase() {
    if (!_isActive || _nextStepLevel == -1) return;
    // The step pair moves on only at the win after a step was reached, so the reaching win can
    // still show a full bar. With steps at 3 and 7, the win that brings level 3 shows (3 - 1) / 2
    // = 1; the next one first moves the pair to 3 and 7, then shows 1 / 4.
    if (GetUnlockLevel() == _nextStepLevel) SetNextStep();
    _curLevel += 1;
    UnlockFeature(GetUnlockLevel(), true);
}

void FeaturesUnlock::OnStateChange(Game::States state) {
    if (state != Game::States::Win) return;
    Increase();
    // Increase may just have moved past the last step; SetNextStep has then already turned the
    // unlock display off.
    if (_nextStepLevel == -1) return;
    if (MenuWinUnlock* screen = WinScreen()) screen->UpdateUI(GetPercent());
}

void FeaturesUnlock::UnlockNow() {
    if (_nextStepLevel == -1) return;
    // Adds exactly the missing distance to the saved offset: with the next step at 7 and an unlock
    // level of 4, it adds 3. The level read on the next line is then 7, so that step's objects
    // open. _nextStepLevel is left alone, so GetLatest still finds the step just reached.
    if (DATAMANAGER) DATAMANAGER->AddLvlUnlock(_nextStepLevel - GetUnlockLevel());
    UnlockFeature(GetUnlockLevel(), true);
    if (MenuWinUnlock* screen = WinScreen()) screen->UpdateUI(GetPercent());
}

}  // namespace Orvane
