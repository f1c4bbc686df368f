#pragma once

#include <string>
#include <vector>

#include "dice/Hand.h"
#include "platform/base/Log.h"
#include "platform/scene/Ref.h"

namespace Orvane {
class Dice;
}

namespace Orvane::App {

// What must hold after every frame of a game, whatever the player does:
// - every hand holds a die, or gets one back within the fetch time after it threw (and the player's held dice show
//   on the screen, where a finger can take them);
// - no die is alive without being held in a hand or thrown into the arena, and a thrown die resolves or falls away
//   within THROWN_DIE_LIMIT;
// - no error line is logged.
// Check after each frame; each broken rule is noted once, with the game time it was seen at.
class PlayInvariants {
public:
    // A hand that threw fetches after its freeze and one clock period, the die showing a moment later.
    static constexpr float FETCH_LIMIT = Hand::FREEZE_TIME + Hand::FETCH_COOLDOWN + Hand::FETCH_DELAY + 0.5f;
    // Flying, rolling to rest, the wait before resolving and the shrink away take a few seconds.
    static constexpr float THROWN_DIE_LIMIT = 30;

    void Check();
    const std::vector<std::string>& violations() const { return _violations; }

private:
    struct HandWatch {
        Platform::Ref<Hand> hand;
        float emptyFor = 0;
        bool reported = false;
    };
    struct ThrownWatch {
        Platform::Ref<Dice> dice;
        float age = 0;
        bool reported = false;
    };

    void CheckHands(float delta);
    void CheckHand(HandWatch& watch, bool ours, float delta);
    void CheckDice(float delta);
    void CheckLog();
    void Note(const std::string& what);

    Platform::LogCapture _log;
    size_t _logSeen = 0;
    std::vector<HandWatch> _hands;
    std::vector<ThrownWatch> _thrown;
    std::vector<Platform::Ref<Dice>> _strays;
    std::vector<std::string> _violations;
};

}  // namespace Orvane::App
