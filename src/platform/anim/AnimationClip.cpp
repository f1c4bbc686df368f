/*
 * Builds clips from curves and events kept in time order, and samples curves between their
 * keyframes. Evaluate relies on the sorting done by AddCurve.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Orvane::Platform {

Vector3 AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time. The two returns above guarantee a key on either
    // side: with keys at 0 and 2, time 0.5 blends them at 0.25.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    return span > 0 ? Vector3::LerpUnclamped(a.value, b.value, (time - a.time) / span) : b.value;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : _name(std::move(name)), _length(std::max(length, 0.0f)), _loop(loop) {}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys) {
    // Stable, so two keys at the same time keep their given order and make a jump between their
    // values.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    _curves.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method) {
    // Inserts after events of equal time, so those keep the order they were added in.
    const auto at = std::upper_bound(_events.begin(), _events.end(), time,
                                     [](float t, const AnimationEvent& event) { return t < event.time; });
    _events.insert(at, {time, std::move(method)});
    return *this;
}

}  // namespace Orvane::Platform
