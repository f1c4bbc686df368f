#pragma once

#include <bitset>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/PointerClaimant.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class PanGestureRecognizer;

// Pointer and key input of one scene. The window backend (or a test) queues what happened since the last frame; at
// the input step of the next frame the keys change state and the pointers go, in the order they came, first to the
// claimant (the user interface) and then, when it does not take them, to the gestures. Consecutive moves of one
// pointer within a frame count as one move to where it ended.
class InputSystem final : public SceneSystem {
public:
    explicit InputSystem(Scene& scene) : SceneSystem(scene) {}

    uint32_t Phases() const override { return PhaseBit(FramePhase::Input); }
    int Priority() const override { return -100; }
    void Tick(FramePhase phase) override;

    void Queue(const PointerInput& input) { _pointers.push_back(input); }
    void QueueKey(KeyCode key, bool down) { _keys.push_back({key, down}); }
    // Routes a pointer event at once, as the input step does with a queued one.
    void Dispatch(const PointerInput& input);

    // Held since its press was read; pressed or released during this frame.
    bool GetKey(KeyCode key) const { return _held.test(Index(key)); }
    bool GetKeyDown(KeyCode key) const { return _pressed.test(Index(key)); }
    bool GetKeyUp(KeyCode key) const { return _released.test(Index(key)); }

    // The claimant must live as long as the scene (a scene system does); none lets every pointer through.
    void SetPointerClaimant(PointerClaimant* claimant) { _claimant = claimant; }
    void Add(PanGestureRecognizer& gesture);
    void Remove(PanGestureRecognizer& gesture);

private:
    struct KeyEvent {
        KeyCode key;
        bool down;
    };
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    void ApplyKeys();

    static constexpr size_t KEY_COUNT = static_cast<size_t>(KeyCode::Count);
    std::vector<PointerInput> _pointers;
    std::vector<KeyEvent> _keys;
    std::bitset<KEY_COUNT> _held, _pressed, _released;
    PointerClaimant* _claimant = nullptr;
    std::vector<PanGestureRecognizer*> _gestures;
};

}  // namespace Orvane::Platform
