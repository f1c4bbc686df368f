#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Ref.h"

namespace Orvane {
class Dice;
class Map;
namespace Platform {
class GameObject;
}
}  // namespace Orvane

namespace Orvane::App {

// Counts, over one game, the dice each side throws and the monsters their dice summon, the bonus zones the player
// uses up and the monsters tornadoes catch. A thrown die leaves its hand for the arena (the current map), where the
// tally finds it after the frame; the monsters come from the summoning event of each thrown monster die. The zones
// are those of the map as the game starts and those the moles bring; a tornado comes out of a zone.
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
    int zonesTriggered() const { return _counts->zonesTriggered; }
    int caughtByTornadoes() const { return _counts->caughtByTornadoes; }

private:
    struct Counts {
        Sides diceThrown;
        Sides monstersSummoned;
        int zonesTriggered = 0;
        int caughtByTornadoes = 0;
    };
    // Listens to the zones on or under `object`, and through them to the tornadoes they bring.
    static void WatchZones(Platform::GameObject& object, const std::weak_ptr<Counts>& counts);
    // Held weakly by the summoning listeners, which may outlive a reset (a die may land after its game ended).
    std::shared_ptr<Counts> _counts;
    std::vector<Platform::Ref<Dice>> _seen;
    // The map whose zones and mole holes are watched.
    Platform::Ref<Map> _watched;
};

}  // namespace Orvane::App
