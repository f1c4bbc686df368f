#pragma once

#include <vector>

#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class Animator;

// Steps the scene's enabled animators at FramePhase::Animation with the game delta, in the order they were enabled.
// Animators enabled during the step start with the next one; one disabled or destroyed during it is skipped.
class AnimatorSystem final : public SceneSystem {
public:
    explicit AnimatorSystem(Scene& scene) : SceneSystem(scene) {}

    uint32_t Phases() const override { return PhaseBit(FramePhase::Animation); }
    void Tick(FramePhase phase) override;

private:
    friend class Animator;
    void Add(Animator& animator);
    void Remove(Animator& animator);

    std::vector<Animator*> _animators;  // an entry is cleared while stepping and dropped after
    bool _stepping = false;
};

}  // namespace Orvane::Platform
