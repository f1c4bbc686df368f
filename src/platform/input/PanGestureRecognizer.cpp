/*
 * Turns a stream of pointer events into the states of one drag. Enabling puts the recognizer on
 * its scene's input system; Handle then keeps to the first contact, and SetState stores each state
 * before raising the event, so listeners already read the new one.
 */
#include "platform/input/PanGestureRecognizer.h"

#include "platform/input/InputSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

void PanGestureRecognizer::OnEnable() {
    if (Scene* scene = gameObject()->scene()) scene->System<InputSystem>().Add(*this);
}

void PanGestureRecognizer::OnDisable() {
    Scene* scene = gameObject()->scene();
    if (InputSystem* input = scene != nullptr ? scene->FindSystem<InputSystem>() : nullptr) input->Remove(*this);
    const bool begun = IsActive();
    _tracking = false;
    // A scene going away tells no one.
    if (begun && scene != nullptr && !scene->isTearingDown()) SetState(State::Cancelled);
    else if (begun) _state = State::Cancelled;
}

void PanGestureRecognizer::Handle(const PointerInput& input) {
    if (input.phase == PointerPhase::Down) {
        // Further contacts are ignored until the followed one lifts.
        if (_tracking) return;
        _tracking = true;
        _pointerId = input.pointerId;
        _start = _position = _previous = input.position;
        _state = State::Possible;
        if (movementThreshold <= 0) SetState(State::Began);
        return;
    }
    if (!_tracking || input.pointerId != _pointerId) return;
    // An Up elsewhere moves first: with threshold 10, down at x 0 and up at x 12 raises Began,
    // then Ended.
    if (input.position != _position) MoveTo(input.position);
    if (input.phase == PointerPhase::Up) {
        _tracking = false;
        _previous = _position;
        // A contact that never reached the threshold lifts silently, leaving the state Possible.
        if (IsActive()) SetState(State::Ended);
    }
}

void PanGestureRecognizer::MoveTo(Vector2 position) {
    _previous = _position;
    _position = position;
    if (IsActive()) SetState(State::Changed);
    else if (Vector2::Distance(_position, _start) >= movementThreshold) SetState(State::Began);
}

void PanGestureRecognizer::SetState(State state) {
    _state = state;
    onStateChange.Raise(*this);
}

}  // namespace Orvane::Platform
