#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace Orvane {
class Dice;
}

namespace Orvane::App {

// Counts, over one game, the dice each side throws and the monsters their dice summon. A thrown die leaves its hand
// for the arena (the current map), where the tally finds it after the frame; the monsters come from the summoning
// event of each thrown monster die.
class GameTally {
public:
    struct Sides {
        int player = 0;
        int opponent = 0;
    };

    GameTally();

    // Starts counting a new game from zero; dice thrown before do not count in it.
    void Reset();
    // Looks for the dice thrown since the last look; called after every frame of the game.
    void Observe();

    const Sides& diceThrown() const { return _counts->diceThrown; }
    const Sides& monstersSummoned() const { return _counts->monstersSummoned; }

private:
    struct Counts {
        Sides diceThrown;
        Sides monstersSummoned;
    };
    // Held weakly by the summoning listeners, which may outlive a reset (a die may land after its game ended).
    std::shared_ptr<Counts> _counts;
    std::vector<Platform::Ref<Dice>> _seen;
};

}  // namespace Orvane::App
