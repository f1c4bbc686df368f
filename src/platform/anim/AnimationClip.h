#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

// What a curve drives on its transform.
enum class AnimatedProperty : uint8_t { LocalPosition, LocalEulerAngles, LocalScale };

struct Keyframe {
    float time;
    Vector3 value;
};

// One property of one transform over the clip's time: straight lines between keyframes, held before the first and
// after the last.
struct AnimationCurve {
    std::string path;  // descendant of the animator's object by child names ("Body/Arm"); empty for the object itself
    AnimatedProperty property;
    std::vector<Keyframe> keys;  // by time

    Vector3 Evaluate(float time) const;
};

// A method called by name on every component of the animator's object when playback passes `time`.
struct AnimationEvent {
    float time;
    std::string method;
};

// Procedural motion for an Animator: curves on named transforms, a length, looping, and events. Clips are shared (by
// every animator whose controller uses them) and not changed once in use. Animate a child (the model) rather than
// the root of an object that something else moves, such as a navigation agent.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool loop = false);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    bool loop() const { return _loop; }

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, std::vector<Keyframe> keys);
    AnimationClip& AddEvent(float time, std::string method);

    const std::vector<AnimationCurve>& curves() const { return _curves; }
    const std::vector<AnimationEvent>& events() const { return _events; }  // by time

private:
    std::string _name;
    float _length;
    bool _loop;
    std::vector<AnimationCurve> _curves;
    std::vector<AnimationEvent> _events;
};

}  // namespace Orvane::Platform
