#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"
#include "platform/tween/Easing.h"

namespace Orvane::Platform {

class Transform;

// How a tween with several loops plays them: each from the start, back and forth, or each continuing the last.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

// How a rotation tween turns: the shortest way to the end rotation; through the Euler angles as given (turns beyond
// 360 degrees); or by the given angles about the world axes or the object's own axes, added to the start rotation.
enum class RotateMode : uint8_t { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Full: each shake direction turns by up to ± randomness from the opposite of the previous one; Harmonic: by up to
// + randomness only, which keeps the shake more regular.
enum class ShakeRandomness : uint8_t { Full, Harmonic };

// The internals of tweens, shared by the handles (Tween, Sequence), the factories (Tweens.h) and the TweenManager.
namespace Detail {

// Where a tween reads its start value and writes its values.
enum class Channel : uint8_t { None, Custom, LocalPosition, Position, LocalScale, LocalRotation, Rotation };

// How the value between start and end is computed.
enum class Interpolation : uint8_t {
    Lerp,          // componentwise, `components` floats
    Slerp,         // quaternion, shortest path
    Euler,         // Euler angles in degrees, componentwise, then a rotation (turns beyond 360)
    WorldAxisAdd,  // start rotation turned by the Euler change about the world axes
    LocalAxisAdd,  // start rotation turned by the Euler change about its own axes
    ShakeVector,   // start vector plus a path of random offsets
    ShakeRotation, // start rotation turned by a path of random Euler offsets
    Sequence,      // a timeline of nested tweens and callbacks
};

// What a value tween's floats mean, so that ChangeEndValue refuses a value of the wrong type.
enum class ValueType : uint8_t { None, Float, Vector2, Vector3, Color, Quaternion };

struct TweenCore;

struct Callbacks {
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
};

// A type-erased getter and setter over up to four floats.
struct CustomAccess {
    std::function<void(float*)> get;
    std::function<void(const float*)> set;
};

// The random offsets of a shake, made when the shake is created. Segment i runs from offset i - 1 (zero for the first)
// to offset i and ends at ends[i] (a fraction of the duration); the last offset is zero.
struct ShakePath {
    std::vector<Vector3> offsets;
    std::vector<float> ends;
};

struct SequenceEntry {
    std::shared_ptr<TweenCore> tween;  // none for a callback
    std::function<void()> callback;
    double start = 0;
    double end = 0;
};

struct SequenceData {
    std::vector<SequenceEntry> entries;  // sorted by start; equal starts keep the order they were added in
    double duration = 0;
    double lastStart = 0;  // where Join puts the next entry
    double time = -1;      // timeline time last applied; -1 before the first pass of a loop
};

struct TweenCore {
    // Identity: the tween is killed silently once its target or its link is gone.
    ObjectHandle target;
    ObjectHandle link;
    // The transform of the transform channels and its handle (also the target unless SetTarget changed it); it is
    // used only while that handle resolves.
    Transform* transform = nullptr;
    ObjectHandle transformHandle;

    // Settings.
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: without end
    float overshoot = Easing::DEFAULT_OVERSHOOT;
    float period = Easing::DEFAULT_PERIOD;
    Ease ease = Easing::DEFAULT_EASE;
    LoopType loopType = LoopType::Restart;
    Channel channel = Channel::None;
    Interpolation interpolation = Interpolation::Lerp;
    ValueType valueType = ValueType::None;
    int8_t axis = -1;  // one axis of a vector channel, or -1 for the whole vector
    uint8_t components = 0;
    bool unscaled = false;
    bool relative = false;

    // State.
    bool started = false;    // start values read, OnStart called
    bool complete = false;   // at the end of its last loop
    bool killed = false;
    bool paused = false;
    bool nested = false;     // owned by a sequence
    bool completeRequested = false;  // Complete() asked for while the tween was updating
    uint16_t updating = 0;   // depth of Goto calls in progress on this tween
    int64_t completedLoops = 0;
    int64_t creationFrame = 0;
    double position = 0;     // time since the tween began, delay included

    // Values: start, end (as given, then absolute once started) and end - start.
    float start[4] = {0, 0, 0, 0};
    float end[4] = {0, 0, 0, 0};
    float change[4] = {0, 0, 0, 0};

    std::unique_ptr<Callbacks> callbacks;
    std::unique_ptr<CustomAccess> custom;
    std::unique_ptr<ShakePath> shake;
    std::unique_ptr<SequenceData> sequence;
};

// Loops a tween plays; a nested tween without end plays once.
int EffectiveLoops(const TweenCore& tween);
// Delay plus all loops; infinite for a tween without end.
double FullDuration(const TweenCore& tween);
// True while the target, the link and the transform written to all resolve (each when set).
inline bool LinksAlive(const TweenCore& tween) {
    const auto alive = [](ObjectHandle handle) { return handle.index == 0 || ObjectTable::IsAlive(handle); };
    if (!alive(tween.target) || (tween.link.index != 0 && !alive(tween.link))) return false;
    return tween.transform == nullptr || tween.transformHandle == tween.target || alive(tween.transformHandle);
}
// True when the tween or one of the tweens nested in it has this target.
bool HasTarget(const TweenCore& tween, ObjectHandle target);

// Moves a top-level tween to `position` (delay included), calling its callbacks; kills it when it completes.
void Advance(TweenCore& tween, double position);
// Jumps a top-level tween with an end to its end, then kills it. False for tweens without end, nested or dead ones.
bool Complete(TweenCore& tween);
// Kills a top-level tween (calling OnKill), completing it first when asked.
void Kill(TweenCore& tween, bool complete);
// Kills without calling anything (the target is gone, or the scene is).
void KillSilently(TweenCore& tween);

// New end value of a value tween of that type (see Tween::ChangeEndValue).
bool ChangeEndValue(TweenCore& tween, ValueType type, const float* value, bool snapStartValue);

// Reads the current value of the tween's channel.
void ReadChannel(const TweenCore& tween, float* out);

// Random offsets of a shake (see ShakePath); `strength` per axis, `randomness` in degrees.
std::unique_ptr<ShakePath> MakeShakePath(float duration, const Vector3& strength, int vibrato, float randomness,
                                         bool fadeOut, ShakeRandomness mode);

}  // namespace Detail
}  // namespace Orvane::Platform
