#include "platform/anim/AnimatorSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

void AnimatorSystem::Add(Animator& animator) { _animators.push_back(&animator); }

void AnimatorSystem::Remove(Animator& animator) {
    auto it = std::find(_animators.begin(), _animators.end(), &animator);
    if (it == _animators.end()) return;
    if (_stepping) *it = nullptr;
    else _animators.erase(it);
}

void AnimatorSystem::Tick(FramePhase phase) {
    const float deltaTime = scene().clock().deltaTime();
    _stepping = true;
    // By index and up to the count at the start: events may enable, disable or destroy animators.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i]) animator->Advance(deltaTime);
    _stepping = false;
    _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
}

}  // namespace Orvane::Platform
