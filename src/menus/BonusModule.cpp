/*
 * Keeps the live bonuses and runs them along with the game's state. Awake swaps the templates for
 * copies, Reset narrows them to those the map allows, and OnStateChange activates the unlocked
 * ones on Playing and deactivates them on Win, Lose or Home. Three lists refer to the same
 * objects: bonuses holds the full set, _nonExcludedBonuses the allowed ones and _running those
 * still to be switched off.
 */
#include "menus/BonusModule.h"

#include <algorithm>

#include "core/Map.h"
#include "menus/ExcludeBonus.h"
#include "platform/scene/Scene.h"

namespace Orvane {

namespace {
template <class Keep>
std::vector<Bonus*> Filter(const std::vector<Platform::Ref<Bonus>>& list, Keep keep) {
    std::vector<Bonus*> kept;
    for (const Platform::Ref<Bonus>& bonus : list)
        if (bonus && keep(*bonus)) kept.push_back(bonus.Get());
    return kept;
}
}  // namespace

void BonusModule::Awake() {
    ISingleton<BonusModule>::Awake();
    // An instance that is not the held singleton stops here, so it neither copies bonuses nor
    // listens to the game.
    if (!Holds(this)) return;
    Platform::Transform* parent = GAME ? GAME->transform() : nullptr;
    for (Platform::Ref<Bonus>& bonus : bonuses) {
        if (!bonus) continue;
        Bonus* copy = Platform::Instantiate(*bonus.Get(), parent);
        // The list entry itself is overwritten, so later unlocks and countdowns change the copy
        // and not the template.
        bonus = copy;
        if (copy == nullptr) continue;
        copy->gameObject()->SetActive(true);
        if (GetInt(BONUS + copy->key, 0) == FULLY_UNLOCK) copy->SetPersistence(FULLY_UNLOCK);
    }
    // Until the first Reset, nothing is excluded.
    _nonExcludedBonuses = bonuses;
    if (GAME) GAME->onStateChange().Add(this, &BonusModule::OnStateChange);
}

void BonusModule::OnDestroy() {
    ISingleton<BonusModule>::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &BonusModule::OnStateChange);
}

// Tells whether the bonus has games left or is unlocked for good, not whether Activate has run. An
// unknown key, or one the map excludes, counts as inactive.
bool BonusModule::IsBonusActive(const std::string& key) {
    const BonusModule* module = Instance();
    if (module == nullptr) return false;
    for (const Platform::Ref<Bonus>& bonus : module->_nonExcludedBonuses)
        if (bonus && bonus->key == key) return bonus->persistence() != 0;
    return false;
}

std::vector<Bonus*> BonusModule::GetActiveBonuses() {
    const BonusModule* module = Instance();
    if (module == nullptr) return {};
    return Filter(module->_nonExcludedBonuses, [](const Bonus& bonus) { return bonus.persistence() != 0; });
}

std::vector<Bonus*> BonusModule::GetInactiveBonuses() {
    const BonusModule* module = Instance();
    if (module == nullptr) return {};
    return Filter(module->_nonExcludedBonuses, [](const Bonus& bonus) { return bonus.persistence() == 0; });
}

void BonusModule::Reset() {
    BonusModule* module = Instance();
    if (module == nullptr) return;
    const Map* map = GAME ? GAME->map() : nullptr;
    const ExcludeBonus* exclude = map != nullptr ? map->GetComponent<ExcludeBonus>() : nullptr;
    // Rebuilt from the full list, so a bonus excluded by the previous map can come back. _running
    // is left alone, so what has been activated can still be switched off.
    module->_nonExcludedBonuses.clear();
    for (const Platform::Ref<Bonus>& bonus : module->bonuses) {
        if (!bonus) continue;
        if (exclude != nullptr &&
            std::find(exclude->bonuses.begin(), exclude->bonuses.end(), bonus->key) != exclude->bonuses.end())
            continue;
        module->_nonExcludedBonuses.push_back(bonus);
    }
}

void BonusModule::UnlockBonus(const std::string& key, int persistence) {
    BonusModule* module = Instance();
    if (module == nullptr) return;
    if (persistence == FULLY_UNLOCK) SetInt(BONUS + key, FULLY_UNLOCK);
    for (const Platform::Ref<Bonus>& bonus : module->bonuses) {
        if (bonus && bonus->key == key) {
            // The value replaces the games left and does not add to them: 2 given to a bonus with
            // 1 left makes 2. Nothing is activated here; the bonus waits for the next Playing.
            bonus->SetPersistence(persistence);
            return;
        }
    }
}

void BonusModule::OnStateChange(Game::States state) {
    switch (state) {
        case Game::States::Playing:
            // The arena of this game is in place since Home: its exclusions decide what runs.
            Reset();
            ActivateAll();
            return;
        case Game::States::Win:
        case Game::States::Lose:
            DeactivateRunning();
            // Goes over the full list, so a bonus that the map excluded loses a game too. Values
            // from 1 up count down, such as 2 to 1 to 0, while 0 and -1 stay as they are.
            for (const Platform::Ref<Bonus>& bonus : bonuses)
                if (bonus && bonus->persistence() >= 1) bonus->SetPersistence(bonus->persistence() - 1);
            return;
        case Game::States::Home:
            // A game left unfinished ends here, without counting down.
            DeactivateRunning();
            return;
        case Game::States::None: return;
    }
}

void BonusModule::ActivateAll() {
    // Switches off what an earlier start left running, so a repeated Playing cannot activate a
    // bonus twice without a Deactivate in between.
    DeactivateRunning();
    for (const Platform::Ref<Bonus>& bonus : _nonExcludedBonuses) {
        if (!bonus || bonus->persistence() == 0) continue;
        bonus->Activate();
        _running.push_back(bonus);
    }
}

// Works from the list recorded at activation and not from persistence or the map's exclusions,
// which may have changed since.
void BonusModule::DeactivateRunning() {
    for (const Platform::Ref<Bonus>& bonus : _running)
        if (bonus) bonus->Deactivate();
    _running.clear();
}

}  // namespace Orvane
