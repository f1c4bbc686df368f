#pragma once

#include <functional>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/CloneContext.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenCore.h"

namespace Orvane::Platform {

class Object;

// What every tween handle offers: settings (chainable, meant for the frame the tween is created in), callbacks,
// control and state. A handle is cheap to copy and always safe to use: once its tween is gone it reads as inactive
// and every call on it does nothing. Settings that change the length of a tween (delay, loops) must be made before
// the tween is added to a sequence; tweens nested in a sequence are controlled through their sequence.
template <class Self>
class TweenControl {
public:
    // Easing curve; overshootOrAmplitude and period shape Back, Elastic and Flash (see Easing.h).
    Self& SetEase(Ease ease, float overshootOrAmplitude = Easing::DEFAULT_OVERSHOOT,
                  float period = Easing::DEFAULT_PERIOD);
    // Seconds to wait before the tween begins; it reads its start value when the delay is over.
    Self& SetDelay(float seconds);
    // Number of plays (-1: without end) and how they follow each other.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: advances with real time (unaffected by the time scale) instead of game time.
    Self& SetUpdate(bool unscaled);
    // The end value is an offset added to the start value.
    Self& SetRelative(bool relative = true);
    // The object Kill(target) and Complete(target) find the tween by; the tween dies silently with it. Refused once
    // the tween has started, like the delay, the loops and relative mode.
    Self& SetTarget(const Object* target);
    // A second object the tween dies with (silently), for setters that touch it.
    Self& SetLink(const Object* object);

    Self& OnStart(std::function<void()> callback);       // once, when the delay is over
    Self& OnUpdate(std::function<void()> callback);      // after each update that applied values
    Self& OnStepComplete(std::function<void()> callback);  // at the end of each loop
    Self& OnComplete(std::function<void()> callback);    // at the end of the last loop
    Self& OnKill(std::function<void()> callback);        // when killed or completed; not when its target died

    // Stops the tween for good; with `complete`, jumps to its end first (running its completion callbacks).
    void Kill(bool complete = false);
    // Jumps to the end of the last loop (start values read, callbacks run) and ends. No effect without an end.
    void Complete();
    void Pause();
    void Play();

    bool IsActive() const;   // created and not yet killed or completed
    bool IsPlaying() const;  // active and not paused
    bool IsComplete() const;
    bool IsPaused() const;
    // Seconds played, without the delay; within the current loop when `includeLoops` is false.
    float Elapsed(bool includeLoops = true) const;
    // Length without the delay; infinite for a tween without end when `includeLoops`.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int CompletedLoops() const;

    bool IsValid() const { return _core != nullptr; }
    const std::shared_ptr<Detail::TweenCore>& core() const { return _core; }
    friend bool operator==(const TweenControl& a, const TweenControl& b) { return a._core == b._core; }

    // A handle copied while Instantiate copies a hierarchy comes out empty: a clone does not control the tweens of
    // its original (tweens are running state, not part of what a template describes).
    TweenControl(const TweenControl& other) : _core(CloneContext::Current() != nullptr ? nullptr : other._core) {}
    TweenControl& operator=(const TweenControl& other) {
        _core = CloneContext::Current() != nullptr ? nullptr : other._core;
        return *this;
    }
    TweenControl(TweenControl&&) noexcept = default;
    TweenControl& operator=(TweenControl&&) noexcept = default;

protected:
    TweenControl() = default;
    ~TweenControl() = default;
    explicit TweenControl(std::shared_ptr<Detail::TweenCore> core) : _core(std::move(core)) {}
    Self& self() { return static_cast<Self&>(*this); }
    std::shared_ptr<Detail::TweenCore> _core;
};

class Tween;
class Sequence;
extern template class TweenControl<Tween>;
extern template class TweenControl<Sequence>;

namespace Detail {
template <class T>
struct ValueTraits;
template <>
struct ValueTraits<float> {
    static constexpr ValueType TYPE = ValueType::Float;
    static constexpr int COUNT = 1;
    static void Pack(float v, float* f) { f[0] = v; }
    static float Unpack(const float* f) { return f[0]; }
};
template <>
struct ValueTraits<Vector2> {
    static constexpr ValueType TYPE = ValueType::Vector2;
    static constexpr int COUNT = 2;
    static void Pack(const Vector2& v, float* f) { f[0] = v.x; f[1] = v.y; }
    static Vector2 Unpack(const float* f) { return {f[0], f[1]}; }
};
template <>
struct ValueTraits<Vector3> {
    static constexpr ValueType TYPE = ValueType::Vector3;
    static constexpr int COUNT = 3;
    static void Pack(const Vector3& v, float* f) { f[0] = v.x; f[1] = v.y; f[2] = v.z; }
    static Vector3 Unpack(const float* f) { return {f[0], f[1], f[2]}; }
};
template <>
struct ValueTraits<Color> {
    static constexpr ValueType TYPE = ValueType::Color;
    static constexpr int COUNT = 4;
    static void Pack(const Color& c, float* f) { f[0] = c.r; f[1] = c.g; f[2] = c.b; f[3] = c.a; }
    static Color Unpack(const float* f) { return {f[0], f[1], f[2], f[3]}; }
};
template <>
struct ValueTraits<Quaternion> {
    static constexpr ValueType TYPE = ValueType::Quaternion;
    static constexpr int COUNT = 4;
    static void Pack(const Quaternion& q, float* f) { f[0] = q.x; f[1] = q.y; f[2] = q.z; f[3] = q.w; }
    static Quaternion Unpack(const float* f) { return {f[0], f[1], f[2], f[3]}; }
};
}  // namespace Detail

// Handle of a tween of one value (see Tweens.h for the ways to make one).
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : TweenControl(std::move(core)) {}

    // Aims the tween at a new end value, keeping its elapsed time, duration and ease (the path from the start value
    // bends towards the new end). With `snapStartValue` the start value is read again from the target. The value
    // must have the tween's type (a float for one axis, a Vector3 for a move, Euler angles for a rotation that turns
    // beyond 360 degrees, ...); returns false otherwise or for a tween that has none (shakes, sequences).
    template <class T>
    bool ChangeEndValue(const T& value, bool snapStartValue = false) {
        if (!_core) return false;
        float packed[4] = {0, 0, 0, 0};
        Detail::ValueTraits<T>::Pack(value, packed);
        return Detail::ChangeEndValue(*_core, Detail::ValueTraits<T>::TYPE, packed, snapStartValue);
    }
};

// Handle of a timeline of tweens and callbacks. Tweens added to it are owned by it: they no longer run on their own
// and follow the sequence's time (its delay, loops and ease apply to the whole). A sequence is built in the frame it
// is created in; entries added once it has started are refused. Without a target of its own, a sequence takes the
// target of the first tween added to it; Kill(target) and Complete(target) also find a sequence by the targets of
// the tweens inside it. Sequences default to the Linear ease.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::TweenCore> core) : TweenControl(std::move(core)) {}
    operator Tween() const { return Tween(_core); }

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the entry added last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& Insert(float time, const Tween& tween);
    // At the start, pushing everything else later.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace Orvane::Platform
