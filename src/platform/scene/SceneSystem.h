#pragma once

#include <cstdint>

namespace Orvane::Platform {

class Scene;

// The steps of one frame, in the order the scene runs them.
enum class FramePhase : uint8_t {
    Input,       // before anything else
    FixedStep,   // after the components' FixedUpdate, once per fixed step (physics)
    Scheduler,   // after Update: delayed callbacks, repeating invocations, per-frame routines
    Animation,   // after the scheduler
    Tweens,      // after animation, before LateUpdate
    Render,      // after LateUpdate
    EndOfFrame,  // after rendering, before deferred destruction
};

constexpr uint32_t PhaseBit(FramePhase phase) { return 1u << static_cast<uint32_t>(phase); }

// An engine service that lives as long as its scene and runs at some phases of every frame (tweens, timers,
// physics, navigation, rendering). One instance per type per scene.
class SceneSystem {
public:
    explicit SceneSystem(Scene& scene) : _scene(scene) {}
    virtual ~SceneSystem() = default;
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    // Bit set of PhaseBit values this system wants.
    virtual uint32_t Phases() const = 0;
    virtual void Tick(FramePhase phase) = 0;
    // Lower runs first among systems of the same phase.
    virtual int Priority() const { return 0; }

    Scene& scene() const { return _scene; }

private:
    Scene& _scene;
};

}  // namespace Orvane::Platform
