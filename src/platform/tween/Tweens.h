#pragma once

#include <functional>
#include <type_traits>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Orvane::Platform {

class Object;
class Transform;

namespace Detail {
std::shared_ptr<TweenCore> MakeCustom(const Object* target, ValueType type, int components,
                                      std::function<void(float*)> get, std::function<void(const float*)> set,
                                      const float* end, float duration);
Tween Register(std::shared_ptr<TweenCore> core, const Object* target);
}  // namespace Detail

// Making tweens. Each one runs in the scene of its target (or the active scene), starts at the next tween update and
// reads its start value then (after its delay). Transform tweens target the transform; Kill(transform) stops them.
// With no scene, or a target that is not live, the result is an empty handle that does nothing.
namespace Tweens {

// Any value (float, Vector2, Vector3, Color, Quaternion along the shortest path) through a getter and a setter.
// The tween dies with `target` (may be none); the getter and setter should touch only the target, or objects
// passed to SetLink.
template <class Getter, class Setter>
Tween To(const Object* target, Getter getter, Setter setter,
         const std::decay_t<std::invoke_result_t<Getter&>>& endValue, float duration) {
    using T = std::decay_t<std::invoke_result_t<Getter&>>;
    using Traits = Detail::ValueTraits<T>;
    float end[4] = {0, 0, 0, 0};
    Traits::Pack(endValue, end);
    auto core = Detail::MakeCustom(
        target, Traits::TYPE, Traits::COUNT, [getter](float* out) mutable { Traits::Pack(getter(), out); },
        [setter](const float* in) mutable { setter(Traits::Unpack(in)); }, end, duration);
    return Detail::Register(std::move(core), target);
}

// A float from `from` to `to`, handed to `onValue` at each update (a gradient position, a counter, ...).
Tween Float(const Object* target, float from, float to, float duration, std::function<void(float)> onValue);

// An empty timeline to fill with Append, Join, Insert and the rest.
Sequence NewSequence(const Object* target = nullptr);

// World position; the axis forms move one coordinate and leave the others to whatever else moves them.
Tween Move(Transform* transform, const Vector3& end, float duration);
Tween MoveX(Transform* transform, float end, float duration);
Tween MoveY(Transform* transform, float end, float duration);
Tween MoveZ(Transform* transform, float end, float duration);
Tween LocalMove(Transform* transform, const Vector3& end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);
Tween LocalMoveZ(Transform* transform, float end, float duration);

// Local scale; the float form scales all three axes to the same value.
Tween Scale(Transform* transform, const Vector3& end, float duration);
Tween Scale(Transform* transform, float end, float duration);
Tween ScaleX(Transform* transform, float end, float duration);
Tween ScaleY(Transform* transform, float end, float duration);
Tween ScaleZ(Transform* transform, float end, float duration);

// World rotation to Euler angles (degrees) in the given mode, or to a rotation along the shortest path.
Tween Rotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform* transform, const Quaternion& end, float duration);
Tween LocalRotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, const Quaternion& end, float duration);

// Shakes around the start value and ends exactly on it: `vibrato` direction changes per second, each turned by up to
// `randomness` degrees (0 to 180) from the opposite of the previous one; with `fadeOut` the offsets shrink to zero.
// A strength per axis (a zero axis does not move) or the same for all. Randomness comes from Platform::Random, drawn
// when the shake is made. The segments between direction changes use the tween's ease (default OutQuad).
// Local position.
Tween ShakePosition(Transform* transform, float duration, float strength = 1, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Local rotation, strength in degrees.
Tween ShakeRotation(Transform* transform, float duration, float strength = 90, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Local scale.
Tween ShakeScale(Transform* transform, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                 float randomness = 90, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
// Any Vector3 through a getter and a setter (an anchored position, ...).
Tween Shake(const Object* target, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
            float duration, const Vector3& strength, int vibrato = 10, float randomness = 90, bool fadeOut = true,
            ShakeRandomness mode = ShakeRandomness::Full);

// The TweenManager operations for the target's scene (see TweenManager.h).
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace Orvane::Platform
