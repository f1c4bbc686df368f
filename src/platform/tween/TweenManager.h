#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/tween/TweenCore.h"

namespace Orvane::Platform {

class Object;

// Runs the tweens of one scene at FramePhase::Tweens, with the scene clock's deltaTime (unscaledDeltaTime for
// unscaled tweens). A tween begins at the first tween update after its creation; time counts from the frame after
// the one it was created in (as for the scheduler's timers), so a tween made in Update shows its start value in that
// frame and a tween of duration 0 completes at its first update. Tweens made during the tween update (in callbacks)
// run from the next one. A tween whose target or link is destroyed is dropped without any callback.
//
// Callbacks may kill or complete any tween, themselves included, and create new ones.
class TweenManager final : public SceneSystem {
public:
    explicit TweenManager(Scene& scene) : SceneSystem(scene) {}
    ~TweenManager() override;

    // The manager of the target's scene, else of the active scene; nullptr when there is no scene.
    static TweenManager* For(const Object* target);

    uint32_t Phases() const override { return PhaseBit(FramePhase::Tweens); }
    void Tick(FramePhase phase) override;

    // Kills every tween whose target is `target` (or that holds a tween with that target), completing those with an
    // end first when asked. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    // Completes every tween with an end whose target is `target`; tweens without end keep running. Returns how many.
    int Complete(const Object* target);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    // Tweens created and not yet killed or completed (sequences count once, with what they hold).
    size_t RunningCount() const;

    // Takes a new tween (the factories of Tweens.h call this).
    void Add(std::shared_ptr<Detail::TweenCore> tween);

private:
    static ObjectHandle TargetOf(const Detail::TweenCore& tween);
    // Every running tween with that target (all of them for an empty handle).
    template <class Visit>
    void ForEachRunning(ObjectHandle target, const Visit& visit);

    // Stands in _targets for a tween whose own target does not say it all, so it is always looked into: a sequence
    // (found by the targets of its tweens too) or a tween not yet started (SetTarget may still change its target).
    static constexpr ObjectHandle LOOK_INSIDE{UINT32_MAX, UINT32_MAX};

    std::vector<std::shared_ptr<Detail::TweenCore>> _tweens;
    // Parallel to _tweens, their targets: finding tweens by target scans this compact array.
    std::vector<ObjectHandle> _targets;
    std::vector<std::shared_ptr<Detail::TweenCore>> _added;  // created since the last update began
    size_t _garbage = 0;
};

}  // namespace Orvane::Platform
