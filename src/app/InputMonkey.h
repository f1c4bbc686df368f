#pragma once

#include <deque>
#include <vector>

#include "platform/input/PointerInput.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Orvane::App {

// A careless player: it only moves a pointer over the screen, the way people do when they have not read anything.
// Taps and drags anywhere, throws from the held dice with any length from a twitch to past the screen's edge, drags
// from slots whose die has just left, turns the character right after a throw, makes two gestures with no pause
// between them, lets go outside the window, and presses whatever button is showing, also while it is still
// animating in. Randomness comes from the game's shared generator, so a seeded run makes the same gestures again.
class InputMonkey : public Platform::Component {
public:
    // Gestures begun since the monkey was made.
    int gestures() const { return _gestures; }

protected:
    void Update() override;

private:
    struct PointerEvent {
        Platform::PointerPhase phase;
        Platform::Vector2 at;
    };
    // What the pointer does in each of the coming frames, one entry a frame (an empty one waits a frame).
    using Frame = std::vector<PointerEvent>;

    void Plan();
    void PlanWhilePlaying();
    void PlanThrow();
    void PlanDragFrom(Platform::Vector2 from, Platform::Vector2 to);
    void PlanAnywhere();
    bool PlanButton(bool primaryFirst);
    void Wait(float seconds);

    std::deque<Frame> _frames;
    int _gestures = 0;
};

}  // namespace Orvane::App
