#pragma once

#include <memory>

namespace Orvane::App {

// The two presses that lead from one game to the next: play at Home, and back to Home from a win, a loss or a game
// left unfinished. The autoplay runner presses them once a frame until the game's state changes, so a press may
// wait for its button to be there.
class GameDriver {
public:
    virtual ~GameDriver() = default;
    virtual void PressPlay() = 0;
    virtual void PressHome() = 0;
    // While a full-screen advertisement is on screen: presses its close button once a person would (an interstitial
    // as soon as it offers one, a rewarded advertisement once it has earned its reward) and answers true.
    virtual bool PressThroughAdvertisement() = 0;
};

// Presses the menus' buttons through the pointer dispatch, as a person taps them.
std::unique_ptr<GameDriver> MakeGameDriver();

}  // namespace Orvane::App
