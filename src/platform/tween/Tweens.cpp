/*
 * Builds tweens and sequences and hands them to the TweenManager of their target's scene. The
 * transform functions choose a channel, an axis and an interpolation and go through small builders
 * to TransformTween, while values reached through callbacks go through MakeCustom. Both fill a
 * TweenCore and end in Register, after which the manager and the returned handle share that core.
 * Kill, Complete and IsTweening start from the target instead: they find its manager and forward
 * the call.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/base/RecyclingAllocator.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Orvane::Platform {

namespace Detail {
namespace {
// Tweens come and go by the hundred a second in a fight: their blocks are recycled.
std::shared_ptr<TweenCore> NewCore() { return std::allocate_shared<TweenCore>(RecyclingAllocator<TweenCore>()); }
}  // namespace

// Fills a core that reads and writes its value through callbacks but adds it to no manager, so the
// caller may still adjust it before passing it to Register. `end` must hold at least `components`
// floats; they are copied, so it may point to a local of the caller.
std::shared_ptr<TweenCore> MakeCustom(const Object* target, ValueType type, int components,
                                      std::function<void(float*)> get, std::function<void(const float*)> set,
                                      const float* end, float duration) {
    auto core = NewCore();
    // An empty handle stands for a tween without target; Register then looks for the manager with
    // a null target too.
    core->target = target != nullptr ? target->handle() : ObjectHandle{};
    // A negative duration counts as 0, so -2 gives a tween that completes at its first update.
    core->duration = std::max(0.0f, duration);
    core->channel = Channel::Custom;
    core->valueType = type;
    core->components = static_cast<uint8_t>(components);
    // Blending the four numbers of a quaternion one by one would not keep it a unit rotation,
    // hence Slerp for that type; a caller that needs another interpolation overwrites this one.
    core->interpolation = type == ValueType::Quaternion ? Interpolation::Slerp : Interpolation::Lerp;
    std::copy(end, end + components, core->end);
    core->custom = std::make_unique<CustomAccess>(CustomAccess{std::move(get), std::move(set)});
    return core;
}

// The last step of making a tween. A null target is allowed and means the active scene, but a
// target that is given and no longer live yields an empty handle, as does a missing scene; the
// core is then dropped without ever running.
Tween Register(std::shared_ptr<TweenCore> core, const Object* target) {
    if (!core || (target != nullptr && !IsLive(target))) return {};
    TweenManager* manager = TweenManager::For(target);
    if (manager == nullptr) return {};
    // The manager gets its own shared pointer and the handle takes the local one, so the tween
    // keeps running when the caller ignores the returned handle.
    manager->Add(core);
    return Tween(std::move(core));
}
}  // namespace Detail

namespace Tweens {

namespace {
using Detail::Channel;
using Detail::NewCore;
using Detail::Interpolation;
using Detail::TweenCore;
using Detail::ValueType;

// The common end of the transform builders. `axis` is -1 for the whole value, or 0, 1 or 2 for one
// coordinate, in which case `components` is 1. `end` may be null for a tween without an end value,
// such as a shake; otherwise it holds `components` floats.
Tween TransformTween(Transform* transform, Channel channel, int8_t axis, Interpolation interpolation,
                     ValueType type, int components, const float* end, float duration) {
    // Must come before the handle is read below; Register checks the target again, but by then it
    // would have been dereferenced.
    if (!IsLive(transform)) return {};
    auto core = NewCore();
    core->target = transform->handle();
    core->transform = transform;
    core->transformHandle = transform->handle();
    core->duration = std::max(0.0f, duration);
    core->channel = channel;
    core->axis = axis;
    core->interpolation = interpolation;
    core->valueType = type;
    core->components = static_cast<uint8_t>(components);
    if (end != nullptr) std::copy(end, end + components, core->end);
    return Detail::Register(std::move(core), transform);
}

Tween VectorTween(Transform* transform, Channel channel, const Vector3& end, float duration) {
    const float values[3] = {end.x, end.y, end.z};
    return TransformTween(transform, channel, -1, Interpolation::Lerp, ValueType::Vector3, 3, values, duration);
}

// `end` is a parameter, and its address stays good for the call because TransformTween copies the
// float into the core.
Tween AxisTween(Transform* transform, Channel channel, int8_t axis, float end, float duration) {
    return TransformTween(transform, channel, axis, Interpolation::Lerp, ValueType::Float, 1, &end, duration);
}

// Fast turns the angles into one end rotation and so forgets full turns: from 0 to 350 degrees
// about one axis it goes 10 degrees backwards. The other modes keep the three angles as given, so
// that 720 remains two turns.
Tween RotationTween(Transform* transform, Channel channel, const Vector3& euler, float duration, RotateMode mode) {
    if (mode == RotateMode::Fast) {
        const Quaternion end = Quaternion::Euler(euler);
        const float values[4] = {end.x, end.y, end.z, end.w};
        return TransformTween(transform, channel, -1, Interpolation::Slerp, ValueType::Quaternion, 4, values,
                              duration);
    }
    // Every mode other than the two named here ends up as LocalAxisAdd, so a new RotateMode needs
    // its own case.
    const Interpolation interpolation = mode == RotateMode::FastBeyond360  ? Interpolation::Euler
                                        : mode == RotateMode::WorldAxisAdd ? Interpolation::WorldAxisAdd
                                                                           : Interpolation::LocalAxisAdd;
    const float values[3] = {euler.x, euler.y, euler.z};
    return TransformTween(transform, channel, -1, interpolation, ValueType::Vector3, 3, values, duration);
}

Tween QuaternionTween(Transform* transform, Channel channel, const Quaternion& end, float duration) {
    // Slerp works on unit quaternions, so a scaled end is brought to length 1 first: (0, 0, 0, 2)
    // becomes (0, 0, 0, 1).
    const Quaternion unit = end.normalized();
    const float values[4] = {unit.x, unit.y, unit.z, unit.w};
    return TransformTween(transform, channel, -1, Interpolation::Slerp, ValueType::Quaternion, 4, values, duration);
}

// Passes no end value and ValueType::None, since a shake is described by its path around the start
// value. A rotation shake has four components, those of a quaternion, and a vector shake three.
Tween ShakeTween(Transform* transform, Channel channel, Interpolation interpolation, float duration,
                 const Vector3& strength, int vibrato, float randomness, bool fadeOut, ShakeRandomness mode) {
    Tween tween = TransformTween(transform, channel, -1, interpolation, ValueType::None,
                                 interpolation == Interpolation::ShakeRotation ? 4 : 3, nullptr, duration);
    // The tween is already with the manager here, but it does not begin before the next tween
    // update, so the path is in place in time. An empty handle has no core to give a path to, and
    // no random numbers are drawn for it.
    if (tween.IsValid())
        tween.core()->shake = Detail::MakeShakePath(duration, strength, vibrato, randomness, fadeOut, mode);
    return tween;
}

Vector3 Uniform(float value) { return {value, value, value}; }
}  // namespace

// Builds on MakeCustom with a getter that always answers `from`, so the start value is fixed at
// the call, whatever happens before the first update or during a delay.
Tween Float(const Object* target, float from, float to, float duration, std::function<void(float)> onValue) {
    const float end = to;
    auto core = Detail::MakeCustom(
        target, ValueType::Float, 1, [from](float* out) { out[0] = from; },
        [onValue = std::move(onValue)](const float* in) {
            // An empty function is allowed: the tween then runs for its duration without reporting
            // values.
            if (onValue) onValue(in[0]);
        },
        &end, duration);
    return Detail::Register(std::move(core), target);
}

// Makes a core whose content is its SequenceData. It has no value, channel or duration set here,
// and it repeats the checks of Register because the result is a Sequence handle and not a Tween.
Sequence NewSequence(const Object* target) {
    if (target != nullptr && !IsLive(target)) return {};
    auto core = NewCore();
    core->target = target != nullptr ? target->handle() : ObjectHandle{};
    core->interpolation = Interpolation::Sequence;
    // Set explicitly so that the timeline's own time is not bent by an ease; the tweens it holds
    // have eases of their own.
    core->ease = Ease::Linear;
    core->sequence = std::make_unique<Detail::SequenceData>();
    TweenManager* manager = TweenManager::For(target);
    if (manager == nullptr) return {};
    manager->Add(core);
    return Sequence(std::move(core));
}

Tween Move(Transform* transform, const Vector3& end, float duration) {
    return VectorTween(transform, Channel::Position, end, duration);
}
// The axis forms number the coordinates 0 for x, 1 for y and 2 for z, here and in the local and
// scale versions below.
Tween MoveX(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::Position, 0, end, duration);
}
Tween MoveY(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::Position, 1, end, duration);
}
Tween MoveZ(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::Position, 2, end, duration);
}
Tween LocalMove(Transform* transform, const Vector3& end, float duration) {
    return VectorTween(transform, Channel::LocalPosition, end, duration);
}
Tween LocalMoveX(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalPosition, 0, end, duration);
}
Tween LocalMoveY(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalPosition, 1, end, duration);
}
Tween LocalMoveZ(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalPosition, 2, end, duration);
}

Tween Scale(Transform* transform, const Vector3& end, float duration) {
    return VectorTween(transform, Channel::LocalScale, end, duration);
}
Tween Scale(Transform* transform, float end, float duration) {
    // Animates all three axes as one vector, so Scale(transform, 2, 1) heads for (2, 2, 2) even
    // from an uneven start scale.
    return VectorTween(transform, Channel::LocalScale, Uniform(end), duration);
}
Tween ScaleX(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalScale, 0, end, duration);
}
Tween ScaleY(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalScale, 1, end, duration);
}
Tween ScaleZ(Transform* transform, float end, float duration) {
    return AxisTween(transform, Channel::LocalScale, 2, end, duration);
}

// The world and local versions differ only in the channel; the handling of the mode is shared in
// RotationTween.
Tween Rotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotationTween(transform, Channel::Rotation, endEuler, duration, mode);
}
Tween Rotate(Transform* transform, const Quaternion& end, float duration) {
    return QuaternionTween(transform, Channel::Rotation, end, duration);
}
Tween LocalRotate(Transform* transform, const Vector3& endEuler, float duration, RotateMode mode) {
    return RotationTween(transform, Channel::LocalRotation, endEuler, duration, mode);
}
Tween LocalRotate(Transform* transform, const Quaternion& end, float duration) {
    return QuaternionTween(transform, Channel::LocalRotation, end, duration);
}

// Uniform gives a Vector3, which selects the per-axis overload below; passing the float on would
// make this function call itself.
Tween ShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomness mode) {
    return ShakePosition(transform, duration, Uniform(strength), vibrato, randomness, fadeOut, mode);
}
// Works on the local position, so the shake is relative to the parent and goes along when the
// parent moves.
Tween ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomness mode) {
    return ShakeTween(transform, Channel::LocalPosition, Interpolation::ShakeVector, duration, strength, vibrato,
                      randomness, fadeOut, mode);
}
Tween ShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomness mode) {
    return ShakeRotation(transform, duration, Uniform(strength), vibrato, randomness, fadeOut, mode);
}
// Uses ShakeRotation instead of ShakeVector, because the offsets are angles to be applied to a
// quaternion and not added to its components.
Tween ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                    bool fadeOut, ShakeRandomness mode) {
    return ShakeTween(transform, Channel::LocalRotation, Interpolation::ShakeRotation, duration, strength, vibrato,
                      randomness, fadeOut, mode);
}
Tween ShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness, bool fadeOut,
                 ShakeRandomness mode) {
    return ShakeScale(transform, duration, Uniform(strength), vibrato, randomness, fadeOut, mode);
}
Tween ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato, float randomness,
                 bool fadeOut, ShakeRandomness mode) {
    return ShakeTween(transform, Channel::LocalScale, Interpolation::ShakeVector, duration, strength, vibrato,
                      randomness, fadeOut, mode);
}

// The callback version of ShakeTween. Here the core is finished before Register, path included,
// since MakeCustom leaves it unregistered.
Tween Shake(const Object* target, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
            float duration, const Vector3& strength, int vibrato, float randomness, bool fadeOut,
            ShakeRandomness mode) {
    // MakeCustom copies three floats from its end pointer, so it needs a real array although a
    // shake has no end value.
    const float none[3] = {0, 0, 0};
    auto core = Detail::MakeCustom(
        target, ValueType::None, 3,
        [getter = std::move(getter)](float* out) {
            // A missing getter counts as a start value of zero, and a missing setter below drops
            // the result.
            const Vector3 v = getter ? getter() : Vector3::zero();
            out[0] = v.x;
            out[1] = v.y;
            out[2] = v.z;
        },
        [setter = std::move(setter)](const float* in) {
            if (setter) setter(Vector3(in[0], in[1], in[2]));
        },
        none, duration);
    // Replaces the Lerp that MakeCustom chose for a type that is not a quaternion; without this
    // the tween would not be marked as a shake.
    core->interpolation = Interpolation::ShakeVector;
    core->shake = Detail::MakeShakePath(duration, strength, vibrato, randomness, fadeOut, mode);
    return Detail::Register(std::move(core), target);
}

// Searches only the manager of the target's scene. A target that is not live gives 0 without a
// search, as the manager drops its tweens by itself.
int Kill(const Object* target, bool complete) {
    if (!IsLive(target)) return 0;
    TweenManager* manager = TweenManager::For(target);
    return manager != nullptr ? manager->Kill(target, complete) : 0;
}

int Complete(const Object* target) {
    if (!IsLive(target)) return 0;
    TweenManager* manager = TweenManager::For(target);
    return manager != nullptr ? manager->Complete(target) : 0;
}

// False also when there is no manager, so callers need not check for a scene first.
bool IsTweening(const Object* target) {
    if (!IsLive(target)) return false;
    TweenManager* manager = TweenManager::For(target);
    return manager != nullptr && manager->IsTweening(target);
}

}  // namespace Tweens
}  // namespace Orvane::Platform
