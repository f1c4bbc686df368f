/*
 * Turns one pan recognizer's state changes into the static touch, swipe and release events.
 */
#include "dice/Inputs.h"

#include "core/Game.h"
#include "platform/scene/GameObject.h"

namespace Orvane {

using Platform::PanGestureRecognizer;

void Inputs::Start() {
    auto* pan = gameObject()->AddComponent<PanGestureRecognizer>();
    pan->movementThreshold = 0;
    pan->onStateChange.Add(this, &Inputs::OnPanStateChange);
    _pan = pan;
}

void Inputs::OnPanStateChange(PanGestureRecognizer& pan) {
    // A pan that begins in play and ends after play has stopped raises no release, so a listener
    // can't count on one for each touch.
    if (!GAME || GAME->state() != Game::States::Playing) return;
    switch (pan.state()) {
        case PanGestureRecognizer::State::Began: OnTouch.Raise(pan); break;
        case PanGestureRecognizer::State::Changed: OnSwipe.Raise(pan); break;
        case PanGestureRecognizer::State::Ended: OnRelease.Raise(pan); break;
        default: break;
    }
}

}  // namespace Orvane
