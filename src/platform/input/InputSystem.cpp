/*
 * Turns queued input into per-frame state and gesture calls. Each tick first settles the keys,
 * then passes the queued pointers in order to the claimant and, if unclaimed, to the registered
 * gestures. Gestures are held as plain pointers, so one must be removed before it is destroyed.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/input/PanGestureRecognizer.h"

namespace Orvane::Platform {

void InputSystem::Tick(FramePhase phase) {
    ApplyKeys();
    // Handlers may queue more input; that belongs to the next frame.
    std::vector<PointerInput> frame;
    frame.swap(_pointers);
    for (size_t i = 0; i < frame.size(); ++i) {
        const PointerInput& input = frame[i];
        // Of a run of adjacent moves by one pointer only the last is dispatched: Move, Move, Up
        // arrives as the second Move and the Up. Another pointer's event in between breaks the
        // run.
        const bool movesAgain = i + 1 < frame.size() && input.phase == PointerPhase::Move &&
                                frame[i + 1].phase == PointerPhase::Move && frame[i + 1].pointerId == input.pointerId;
        if (!movesAgain) Dispatch(input);
    }
}

void InputSystem::ApplyKeys() {
    // Pressed and released last a single tick, while held carries over.
    _pressed.reset();
    _released.reset();
    for (const KeyEvent& event : _keys) {
        const size_t index = Index(event.key);
        // A repeated down for a held key is ignored. Down and up within one tick set both pressed
        // and released and leave the key not held.
        if (event.down && !_held.test(index)) {
            _held.set(index);
            _pressed.set(index);
        } else if (!event.down && _held.test(index)) {
            _held.reset(index);
            _released.set(index);
        }
    }
    _keys.clear();
}

void InputSystem::Dispatch(const PointerInput& input) {
    if (_claimant != nullptr && _claimant->ClaimPointer(input)) return;
    // A gesture's handlers may disable gestures (their own or others): each one is looked up again before its turn.
    const std::vector<PanGestureRecognizer*> gestures = _gestures;
    for (PanGestureRecognizer* gesture : gestures)
        if (std::find(_gestures.begin(), _gestures.end(), gesture) != _gestures.end()) gesture->Handle(input);
}

void InputSystem::Add(PanGestureRecognizer& gesture) {
    if (std::find(_gestures.begin(), _gestures.end(), &gesture) == _gestures.end()) _gestures.push_back(&gesture);
}

void InputSystem::Remove(PanGestureRecognizer& gesture) {
    _gestures.erase(std::remove(_gestures.begin(), _gestures.end(), &gesture), _gestures.end());
}

}  // namespace Orvane::Platform
