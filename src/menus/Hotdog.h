#pragma once

#include "menus/Bonus.h"

namespace Orvane {

// A snack between blows: while it runs, the player's decoy gets back a hit point every few seconds of play, up to its
// maximum.
class Hotdog : public Bonus {
public:
    static constexpr float HEAL_INTERVAL = 4;
    static constexpr float HEAL = 1;

    void Activate() override;
    void Deactivate() override;
    bool IsRunning() const { return _running; }

protected:
    void Update() override;

private:
    bool _running = false;
    float _sinceHeal = 0;
};

}  // namespace Orvane
