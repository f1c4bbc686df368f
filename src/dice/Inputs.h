#pragma once

#include "core/NQBehaviour.h"
#include "platform/events/Event.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The one-finger touch adapter: a pan that begins on first contact, whose began, moved and ended reach the game
// through three static events, only while the game is being played.
class Inputs : public NQBehaviour {
public:
    using PanEvent = Platform::Event<Platform::PanGestureRecognizer&>;

    static inline PanEvent OnTouch;
    static inline PanEvent OnSwipe;
    static inline PanEvent OnRelease;

    Platform::PanGestureRecognizer* Pan() const { return _pan.Get(); }

protected:
    void Start() override;

private:
    void OnPanStateChange(Platform::PanGestureRecognizer& pan);

    Platform::Ref<Platform::PanGestureRecognizer> _pan;
};

}  // namespace Orvane
