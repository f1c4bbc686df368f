/*
 * Implements the tween handles: settings, control and state queries all work on a shared core, and
 * a handle without one falls through to a neutral result. Setters write straight into the core,
 * while stopping and completing are passed to the functions in Detail. Sequence methods check a
 * child with Accepts, work out its start time and let Place file it in a list sorted by start. A
 * child's length is measured at that moment, so its delay, duration and loops have to be final
 * before it is added, and the sequence must not have started.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/scene/Object.h"

namespace Orvane::Platform {

namespace {
// Allocated when the first callback is set, so a core without callbacks holds only a null pointer.
Detail::Callbacks& CallbacksOf(Detail::TweenCore& core) {
    if (!core.callbacks) core.callbacks = std::make_unique<Detail::Callbacks>();
    return *core.callbacks;
}

// A null object gives an empty handle, so passing null to SetTarget or SetLink clears the earlier
// one.
ObjectHandle HandleOf(const Object* object) { return object != nullptr ? object->handle() : ObjectHandle{}; }
}  // namespace

template <class Self>
Self& TweenControl<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    // Not tied to `started`, so the curve can still be changed while the tween runs.
    if (_core) {
        _core->ease = ease;
        _core->overshoot = overshootOrAmplitude;
        _core->period = period;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    // A negative or NaN delay is stored as 0.
    if (_core && !_core->started) _core->delay = seconds > 0 ? seconds : 0;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int loops, LoopType type) {
    if (_core && !_core->started) {
        // Every negative count is stored as -1, the mark for a tween without end.
        _core->loops = loops < 0 ? -1 : loops;
        _core->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool unscaled) {
    if (_core) _core->unscaled = unscaled;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetRelative(bool relative) {
    if (_core && !_core->started) _core->relative = relative;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const Object* target) {
    if (_core && !_core->started) _core->target = HandleOf(target);
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLink(const Object* object) {
    if (_core) _core->link = HandleOf(object);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> callback) {
    if (_core) CallbacksOf(*_core).onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> callback) {
    if (_core) CallbacksOf(*_core).onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnStepComplete(std::function<void()> callback) {
    if (_core) CallbacksOf(*_core).onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> callback) {
    if (_core) CallbacksOf(*_core).onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnKill(std::function<void()> callback) {
    if (_core) CallbacksOf(*_core).onKill = std::move(callback);
    return self();
}

template <class Self>
void TweenControl<Self>::Kill(bool complete) {
    // A local owner: a callback may drop the last handle to this tween.
    if (const std::shared_ptr<Detail::TweenCore> core = _core) Detail::Kill(*core, complete);
}

template <class Self>
void TweenControl<Self>::Complete() {
    // Holds its own reference for the same reason as Kill.
    if (const std::shared_ptr<Detail::TweenCore> core = _core) Detail::Complete(*core);
}

template <class Self>
void TweenControl<Self>::Pause() {
    // A nested tween follows the time of its sequence, so pausing it alone is ignored.
    if (_core && !_core->nested) _core->paused = true;
}

template <class Self>
void TweenControl<Self>::Play() {
    if (_core && !_core->nested) _core->paused = false;
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return _core && !_core->killed;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    return IsActive() && !_core->paused && !_core->complete;
}

template <class Self>
bool TweenControl<Self>::IsComplete() const {
    return _core && _core->complete;
}

template <class Self>
bool TweenControl<Self>::IsPaused() const {
    return _core && _core->paused;
}

template <class Self>
float TweenControl<Self>::Elapsed(bool includeLoops) const {
    if (!_core) return 0;
    // The position includes the delay, so the result stays at 0 until the delay is over.
    const double played = std::max(0.0, _core->position - _core->delay);
    if (includeLoops || _core->duration <= 0) return static_cast<float>(played);
    // At the exact end the remainder below would be 0 instead of a full loop. Otherwise, with
    // delay 1, duration 2 and position 6, 5 seconds were played and the current loop is at 1.
    if (_core->complete) return _core->duration;
    return static_cast<float>(std::fmod(played, double(_core->duration)));
}

template <class Self>
float TweenControl<Self>::Duration(bool includeLoops) const {
    if (!_core) return 0;
    if (!includeLoops) return _core->duration;
    const int loops = Detail::EffectiveLoops(*_core);
    return loops < 0 ? std::numeric_limits<float>::infinity() : _core->duration * static_cast<float>(loops);
}

template <class Self>
float TweenControl<Self>::Delay() const {
    return _core ? _core->delay : 0;
}

template <class Self>
int TweenControl<Self>::CompletedLoops() const {
    return _core ? static_cast<int>(_core->completedLoops) : 0;
}

// The header declares these instantiations extern, and the member bodies are visible only here, so
// another handle type would need its own line.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

namespace {
// Whether `child` may go into `sequence`: a fresh top-level tween that is not the sequence itself.
bool Accepts(const Detail::TweenCore& sequence, const std::shared_ptr<Detail::TweenCore>& child) {
    if (sequence.killed || !sequence.sequence) return false;
    if (sequence.started) {
        Log::Warning("tween", "a sequence that has started takes no more entries");
        return false;
    }
    if (!child) return false;
    // Refusing nested tweens keeps a tween from being placed in two sequences, or twice in one.
    if (child.get() == &sequence || child->nested || child->started || child->killed) {
        Log::Warning("tween", "only a new tween, not yet started nor in a sequence, can go into a sequence");
        return false;
    }
    return true;
}

// Time the tween takes in a sequence: a tween without end plays once there.
double Length(const Detail::TweenCore& tween) {
    // With delay 0.5, duration 2 and 3 loops this is 6.5; without end the count is negative, max
    // makes it 1, and the length is 2.5. The delay counts once, not per loop.
    return double(tween.delay) + double(tween.duration) * std::max(1, Detail::EffectiveLoops(tween));
}

void Place(Detail::TweenCore& sequence, Detail::SequenceEntry entry) {
    Detail::SequenceData& data = *sequence.sequence;
    auto& entries = data.entries;
    // Finds the place after all entries with the same start, so entries that begin together keep
    // the order in which they were added.
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry.start,
                                     [](double start, const Detail::SequenceEntry& e) { return start < e.start; });
    data.lastStart = entry.start;
    // An entry that ends inside the timeline leaves the length as it is; one that ends later
    // extends it.
    data.duration = std::max(data.duration, entry.end);
    sequence.duration = static_cast<float>(data.duration);
    entries.insert(at, std::move(entry));
}

void AddTween(Detail::TweenCore& sequence, const std::shared_ptr<Detail::TweenCore>& child, double start) {
    child->nested = true;
    // Index 0 means no target; a target already set, or taken from an earlier child, is kept.
    if (sequence.target.index == 0) sequence.target = child->target;
    Place(sequence, {child, nullptr, start, start + Length(*child)});
}

void Shift(Detail::TweenCore& sequence, double amount) {
    Detail::SequenceData& data = *sequence.sequence;
    // Moving all entries by the same amount keeps them sorted. lastStart is not moved, so each
    // caller has to set it afterwards, directly or through Place.
    for (Detail::SequenceEntry& entry : data.entries) {
        entry.start += amount;
        entry.end += amount;
    }
    data.duration += amount;
    sequence.duration = static_cast<float>(data.duration);
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (_core && Accepts(*_core, tween.core())) AddTween(*_core, tween.core(), _core->sequence->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Appending 2 s and 1 s and then joining 3 s gives starts 0, 2 and 2, and a length of 5.
    if (_core && Accepts(*_core, tween.core())) AddTween(*_core, tween.core(), _core->sequence->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (_core && Accepts(*_core, tween.core())) AddTween(*_core, tween.core(), std::max(0.0f, time));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (_core && Accepts(*_core, tween.core())) {
        // The shift has to come first, or the new tween would be moved along with the others.
        Shift(*_core, Length(*tween.core()));
        AddTween(*_core, tween.core(), 0);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (_core && _core->sequence && !_core->started && seconds > 0) {
        Detail::SequenceData& data = *_core->sequence;
        // A gap has no entry, only length. After a 1 s interval on a 2 s timeline, Join starts at
        // 2, together with the gap, and Append at 3.
        data.lastStart = data.duration;
        data.duration += seconds;
        _core->duration = static_cast<float>(data.duration);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (_core && _core->sequence && !_core->started && seconds > 0) {
        Shift(*_core, seconds);
        // No entry is placed, so this is set by hand: a following Join starts at 0, together with
        // the gap.
        _core->sequence->lastStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (_core && _core->sequence && !_core->started) {
        const double at = _core->sequence->duration;
        // A callback is an entry of zero length, and a following Join starts at its time.
        Place(*_core, {nullptr, std::move(callback), at, at});
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    if (_core && _core->sequence && !_core->started) {
        // Negative times become 0. A time past the end lengthens the sequence: 5 on a 3 s timeline
        // makes it 5 s long.
        const double at = std::max(0.0f, time);
        Place(*_core, {nullptr, std::move(callback), at, at});
    }
    return *this;
}

}  // namespace Orvane::Platform
