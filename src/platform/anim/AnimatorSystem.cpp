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
    // Posing waits on memory (every bone of every animator, scattered over the heap), so what the next animators
    // will read is asked for while this one computes: three ahead the animator, two ahead its list of bones, next
    // the bones themselves.
    const size_t count = _animators.size();
    auto ahead = [&](size_t i) { return i < count ? _animators[i] : nullptr; };
    for (size_t i = 0; i < count; ++i) {
        if (const Animator* later = ahead(i + 3)) __builtin_prefetch(later);
        if (const Animator* later = ahead(i + 2)) later->PrefetchBindings();
        if (const Animator* next = ahead(i + 1)) next->PrefetchPose();
        if (Animator* animator = _animators[i]) animator->Advance(deltaTime);
    }
    _stepping = false;
    _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
}

}  // namespace Orvane::Platform
