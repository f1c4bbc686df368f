#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/ISingleton.h"
#include "menus/Bonus.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The timed bonuses of the game: live copies of the scene's bonus templates under the game object, switched on at
// each game start (those with games left that the map does not exclude), off when the game ends, and counted down
// one game at each win or loss. Only a bonus unlocked for good is remembered between launches ("BONUS" + key).
class BonusModule : public ISingleton<BonusModule> {
public:
    static constexpr int FULLY_UNLOCK = -1;
    static constexpr const char* BONUS = "BONUS";

    // Scene wiring: the bonus templates; replaced by their live copies on creation.
    std::vector<Platform::Ref<Bonus>> bonuses;

    int ExecutionOrder() const override { return -1; }

    static bool IsBonusActive(const std::string& key);
    static std::vector<Bonus*> GetActiveBonuses();
    static std::vector<Bonus*> GetInactiveBonuses();
    // Recomputes the bonuses allowed on the current map.
    static void Reset();
    // Gives the first bonus with `key` that many games (FULLY_UNLOCK: for good, and remembered).
    static void UnlockBonus(const std::string& key, int persistence);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChange(Game::States state);
    void ActivateAll();
    void DeactivateRunning();

    std::vector<Platform::Ref<Bonus>> _nonExcludedBonuses;
    std::vector<Platform::Ref<Bonus>> _running;  // activated at this game's start
};

}  // namespace Orvane
