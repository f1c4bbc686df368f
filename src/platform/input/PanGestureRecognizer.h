#pragma once

#include <cstdint>

#include "platform/events/Event.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

// A one-finger drag anywhere the user interface does not take. It follows the first contact that goes down while it
// is idle: it begins once the contact has travelled `movementThreshold` pixels from where it went down (at once with
// the default 0), changes with every move, and ends when the contact lifts. Positions are in screen pixels with y
// growing upward; every state change raises onStateChange. Works while enabled on an active object.
class PanGestureRecognizer : public Component {
public:
    enum class State : uint8_t { Possible, Began, Changed, Ended, Cancelled };

    float movementThreshold = 0;
    Event<PanGestureRecognizer&> onStateChange;

    State state() const { return _state; }
    // Began or Changed: a contact is being followed and the gesture has begun.
    bool IsActive() const { return _state == State::Began || _state == State::Changed; }
    Vector2 screenPosition() const { return _position; }
    Vector2 previousScreenPosition() const { return _previous; }
    Vector2 startScreenPosition() const { return _start; }
    // The movement since the previous update of the gesture; zero when it ends, and when it begins on contact.
    Vector2 deltaPosition() const { return _position - _previous; }

    // Fed by the scene's InputSystem.
    void Handle(const PointerInput& input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveTo(Vector2 position);
    void SetState(State state);

    State _state = State::Possible;
    bool _tracking = false;
    int64_t _pointerId = 0;
    Vector2 _start, _position, _previous;
};

}  // namespace Orvane::Platform
