/*
 * Computes a tween's value from an absolute position, delay included, and writes it to a transform
 * or a custom setter. Advance, Complete and Kill serve top-level tweens; moving one ends in Goto,
 * which turns the position into a loop and a fraction of it. ApplyValue makes a value from these,
 * while a sequence passes them to MoveTimeline, which calls Goto on its nested tweens. Startup
 * must have run before ApplyValue, since it fills the start and change values. Callbacks run in
 * the midst of this and may kill the tween, so the bool results tell the callers to stop.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Random.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/Transform.h"

namespace Orvane::Platform::Detail {

namespace {
using CallbackSlot = std::function<void()> Callbacks::*;

Vector3 ToVector3(const float* f) { return {f[0], f[1], f[2]}; }
Quaternion ToQuaternion(const float* f) { return {f[0], f[1], f[2], f[3]}; }
void Put(const Vector3& v, float* f) {
    f[0] = v.x;
    f[1] = v.y;
    f[2] = v.z;
}
void Put(const Quaternion& q, float* f) {
    f[0] = q.x;
    f[1] = q.y;
    f[2] = q.z;
    f[3] = q.w;
}

// Runs one callback. The callback is moved out while it runs, so that it may replace itself safely.
void Invoke(TweenCore& tween, CallbackSlot slot) {
    if (!tween.callbacks) return;
    std::function<void()>& stored = (*tween.callbacks).*slot;
    if (!stored) return;
    std::function<void()> running = std::move(stored);
    // A moved-from std::function has an unspecified state; emptying it lets the test below tell
    // whether the callback installed a successor.
    stored = nullptr;
    running();
    if (!stored) stored = std::move(running);
}

// Runs a callback of a live tween; false once the tween has been killed (by the callback or before).
bool Fire(TweenCore& tween, CallbackSlot slot) {
    if (tween.killed) return false;
    Invoke(tween, slot);
    return !tween.killed;
}

// The flag is set before anything is called, so a second call, even from an onKill callback,
// returns at once and onKill runs at most once. Nested tweens go first, so their onKill comes
// before that of the sequence.
void MarkKilled(TweenCore& tween, bool callOnKill) {
    if (tween.killed) return;
    tween.killed = true;
    if (tween.sequence)
        for (SequenceEntry& entry : tween.sequence->entries)
            if (entry.tween) MarkKilled(*entry.tween, callOnKill);
    // Not Fire, which refuses a tween that is already marked.
    if (callOnKill) Invoke(tween, &Callbacks::onKill);
}

// The channel decides whether `custom` or `transform` is used, and that pointer must be set. With
// a single axis the vector is read again just before the write, so that the other two components
// keep what another tween wrote to them.
void WriteChannel(TweenCore& tween, const float* value) {
    Transform* transform = tween.transform;
    switch (tween.channel) {
        case Channel::None: break;
        case Channel::Custom: tween.custom->set(value); break;
        case Channel::LocalPosition:
            if (tween.axis < 0) transform->SetLocalPosition(ToVector3(value));
            else {
                Vector3 v = transform->localPosition();
                v[tween.axis] = value[0];
                transform->SetLocalPosition(v);
            }
            break;
        case Channel::Position:
            if (tween.axis < 0) transform->SetPosition(ToVector3(value));
            else {
                Vector3 v = transform->position();
                v[tween.axis] = value[0];
                transform->SetPosition(v);
            }
            break;
        case Channel::LocalScale:
            if (tween.axis < 0) transform->SetLocalScale(ToVector3(value));
            else {
                Vector3 v = transform->localScale();
                v[tween.axis] = value[0];
                transform->SetLocalScale(v);
            }
            break;
        case Channel::LocalRotation: transform->SetLocalRotation(ToQuaternion(value)); break;
        case Channel::Rotation: transform->SetRotation(ToQuaternion(value)); break;
    }
}

// Reads the start value and turns the end value into an absolute one.
void Startup(TweenCore& tween) {
    if (tween.interpolation == Interpolation::Sequence) return;
    float current[4] = {0, 0, 0, 1};
    ReadChannel(tween, current);
    switch (tween.interpolation) {
        case Interpolation::Lerp:
            // Lanes beyond `components` must stay zero in start and change, because ApplyValue
            // computes all four; current[3] may still hold the 1 from above.
            for (int i = 0; i < tween.components; ++i) {
                tween.start[i] = current[i];
                if (tween.relative) tween.end[i] += current[i];
                tween.change[i] = tween.end[i] - current[i];
            }
            break;
        case Interpolation::Slerp:
            std::copy(current, current + 4, tween.start);
            if (tween.relative) Put(ToQuaternion(current) * ToQuaternion(tween.end), tween.end);
            break;
        case Interpolation::Euler: {
            const Vector3 angles = ToQuaternion(current).eulerAngles();
            Put(angles, tween.start);
            // From angles (0, 30, 0) a relative end of (0, 720, 0) becomes (0, 750, 0) and the
            // change is (0, 720, 0): two full turns, which a quaternion end could not hold.
            if (tween.relative) Put(angles + ToVector3(tween.end), tween.end);
            Put(ToVector3(tween.end) - angles, tween.change);
            break;
        }
        case Interpolation::WorldAxisAdd:
        case Interpolation::LocalAxisAdd:
            std::copy(current, current + 4, tween.start);
            std::copy(tween.end, tween.end + 3, tween.change);
            break;
        case Interpolation::ShakeVector:
        case Interpolation::ShakeRotation: std::copy(current, current + 4, tween.start); break;
        case Interpolation::Sequence: break;
    }
    tween.relative = false;
}

Vector3 ShakeOffset(const TweenCore& tween, float fraction) {
    const ShakePath& path = *tween.shake;
    const auto found = std::lower_bound(path.ends.begin(), path.ends.end(), fraction);
    const size_t index =
        found == path.ends.end() ? path.ends.size() - 1 : static_cast<size_t>(found - path.ends.begin());
    const float segmentStart = index > 0 ? path.ends[index - 1] : 0.0f;
    const float length = path.ends[index] - segmentStart;
    const float local = length > 0 ? (fraction - segmentStart) / length : 1.0f;
    const float eased = Easing::Evaluate(tween.ease, local, tween.overshoot, tween.period);
    const Vector3 from = index > 0 ? path.offsets[index - 1] : Vector3::zero();
    return Vector3::LerpUnclamped(from, path.offsets[index], eased);
}

// Writes the value at `fraction` of loop `loop`.
void ApplyValue(TweenCore& tween, int64_t loop, double fraction) {
    // A sequence lives on when the object of one entry is gone, so nested tweens are checked here
    // on each write; Tick and Complete check the top-level ones before moving them.
    if (tween.nested && !LinksAlive(tween)) return;
    float f = static_cast<float>(fraction);
    // Mirrored before easing, so the way back retraces the way out: fraction 0.25 of loop 1 gives
    // the value of 0.75 in loop 0.
    if (tween.loopType == LoopType::Yoyo && (loop & 1) != 0) f = 1 - f;
    // Adding the loop number after easing shifts the value by a whole change per loop: start 0,
    // change 10, loop 2 and an eased 0.5 give 25.
    const float increment = tween.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    float out[4];
    switch (tween.interpolation) {
        case Interpolation::Lerp: {
            // All four lanes (unused ones hold zeros): one vector operation instead of a loop over `components`.
            const float e = Easing::Evaluate(tween.ease, f, tween.overshoot, tween.period) + increment;
            for (int i = 0; i < 4; ++i) out[i] = tween.start[i] + tween.change[i] * e;
            break;
        }
        case Interpolation::Slerp: {
            const float e = Easing::Evaluate(tween.ease, f, tween.overshoot, tween.period);
            Put(Quaternion::SlerpUnclamped(ToQuaternion(tween.start), ToQuaternion(tween.end), e).normalized(), out);
            break;
        }
        case Interpolation::Euler: {
            const float e = Easing::Evaluate(tween.ease, f, tween.overshoot, tween.period) + increment;
            Put(Quaternion::Euler(ToVector3(tween.start) + ToVector3(tween.change) * e), out);
            break;
        }
        case Interpolation::WorldAxisAdd:
        case Interpolation::LocalAxisAdd: {
            const float e = Easing::Evaluate(tween.ease, f, tween.overshoot, tween.period) + increment;
            const Quaternion turn = Quaternion::Euler(ToVector3(tween.change) * e);
            const Quaternion start = ToQuaternion(tween.start);
            Put(tween.interpolation == Interpolation::WorldAxisAdd ? turn * start : start * turn, out);
            break;
        }
        case Interpolation::ShakeVector: Put(ToVector3(tween.start) + ShakeOffset(tween, f), out); break;
        case Interpolation::ShakeRotation:
            Put(ToQuaternion(tween.start) * Quaternion::Euler(ShakeOffset(tween, f)), out);
            break;
        case Interpolation::Sequence: return;
    }
    WriteChannel(tween, out);
}

void RewindEntries(TweenCore& sequence);

// Back to the state before the tween began, without callbacks (a restarting or reversing sequence).
void Rewind(TweenCore& tween) {
    if (!tween.started) return;
    if (tween.sequence) RewindEntries(tween);
    else ApplyValue(tween, 0, 0.0);
    // `started` stays set and the start values are kept, so a replay begins from the same value
    // and onStart is not called again.
    tween.position = 0;
    tween.completedLoops = 0;
    tween.complete = false;
}

void RewindEntries(TweenCore& sequence) {
    // Latest first, so that the earliest tween of a property leaves its start value.
    auto& entries = sequence.sequence->entries;
    for (size_t i = entries.size(); i-- > 0;)
        if (entries[i].tween) Rewind(*entries[i].tween);
    // Before time 0, so that the next forward move also crosses callbacks placed at 0.
    sequence.sequence->time = -1;
}

bool Goto(TweenCore& tween, double position, bool callbacks);

// Timeline time of a sequence at `fraction` of loop `loop`.
double TimelineTime(const TweenCore& sequence, int64_t loop, double fraction) {
    // An ease on a sequence bends the time of the whole timeline, on top of the eases of its
    // entries. With duration 4 and a linear yoyo, fraction 0.25 of loop 1 is time 3.
    double f = fraction;
    if (sequence.loopType == LoopType::Yoyo && (loop & 1) != 0) f = 1 - f;
    if (sequence.ease != Ease::Linear)
        f = Easing::Evaluate(sequence.ease, static_cast<float>(f), sequence.overshoot, sequence.period);
    return f * sequence.sequence->duration;
}

// Moves the sequence's timeline to `to`: the entries it passes run forwards (by start) or backwards (latest first).
// Callbacks run when the timeline crosses their time (going forward: from before to at or after it).
bool MoveTimeline(TweenCore& sequence, double to, bool callbacks) {
    SequenceData& data = *sequence.sequence;
    const double from = data.time;
    data.time = to;
    auto& entries = data.entries;
    const size_t count = entries.size();
    if (to >= from) {
        for (size_t i = 0; i < count; ++i) {
            SequenceEntry& entry = entries[i];
            if (entry.start > to) break;
            if (!entry.tween) {
                // Open at `from`, closed at `to`: a callback at 2 runs in the step from 1 to 2 and
                // not again in the step from 2 to 3.
                if (callbacks && from < entry.start && entry.callback) {
                    entry.callback();  // entries are fixed once the sequence has started
                    if (sequence.killed) return false;
                }
                continue;
            }
            // An entry that ended at or before `from` got its end value in an earlier step;
            // writing it again would override a later tween of the same property.
            if (entry.end > from) {
                // Capped at the entry's length, so a step that jumps over its end still completes
                // it: for an entry from 1 to 3 and `to` at 5 the position is 2.
                Goto(*entry.tween, std::min(to - entry.start, entry.end - entry.start), callbacks);
                if (sequence.killed) return false;
            }
        }
        return true;
    }
    for (size_t i = count; i-- > 0;) {
        SequenceEntry& entry = entries[i];
        // Not reached yet, or just at the turning point: a callback exactly at `from` already ran
        // on the way forward and is not repeated.
        if (entry.start >= from) continue;
        if (!entry.tween) {
            if (callbacks && to < entry.start && entry.callback) {
                entry.callback();
                if (sequence.killed) return false;
            }
            continue;
        }
        if (entry.end < to || !entry.tween->started) continue;
        const double local = to - entry.start;
        if (local <= 0) Rewind(*entry.tween);
        else Goto(*entry.tween, std::min(local, entry.end - entry.start), callbacks);
        if (sequence.killed) return false;
    }
    return true;
}

bool MoveSequence(TweenCore& sequence, int64_t previousLoop, int64_t loop, double fraction, bool callbacks) {
    if (loop > previousLoop) {
        // Finish the loop it was in, then start the new one (loops skipped in between are not played).
        if (!MoveTimeline(sequence, TimelineTime(sequence, previousLoop, 1.0), callbacks)) return false;
        // An even yoyo loop plays forward again from before 0. An odd one keeps the time at the
        // far end, so the move below runs backwards from there.
        if (sequence.loopType != LoopType::Yoyo) RewindEntries(sequence);
        else if ((loop & 1) == 0) sequence.sequence->time = -1;
    }
    return MoveTimeline(sequence, TimelineTime(sequence, loop, fraction), callbacks);
}

bool GotoBody(TweenCore& tween, double position, bool callbacks) {
    if (tween.killed) return false;
    // Written as a negation so that NaN becomes 0 too.
    if (!(position > 0)) position = 0;
    const int loops = EffectiveLoops(tween);
    const double span = loops < 0 ? std::numeric_limits<double>::infinity() : double(tween.duration) * loops;
    if (loops >= 0 && position > tween.delay + span) position = tween.delay + span;
    if (position < tween.delay) {
        if (tween.started) Rewind(tween);
        // Set after Rewind, which puts the position at 0.
        tween.position = position;
        return true;
    }
    tween.position = position;
    // Reading the start value only now lets the tween begin from whatever the object has when the
    // delay is over.
    if (!tween.started) {
        tween.started = true;
        if (!tween.nested || LinksAlive(tween)) Startup(tween);
        if (callbacks && !Fire(tween, &Callbacks::onStart)) return false;
    }

    // With delay 1, duration 2 and 3 loops, position 4 gives played 3 and progress 1.5: one loop
    // done, fraction 0.5, loop index 1. Position 7 gives played 6, the whole span. Dividing would
    // yield the start of a fourth loop, so the end is treated apart, as fraction 1 of loop index
    // 2.
    const double played = position - tween.delay;
    int64_t loopsDone;
    double fraction;
    bool complete = false;
    if (loops >= 0 && played >= span) {
        complete = true;
        loopsDone = loops;
        fraction = 1;
    } else if (tween.duration <= 0) {
        // Without end and without length: it sits at its end value.
        loopsDone = 0;
        fraction = 1;
    } else {
        const double progress = played / tween.duration;
        loopsDone = static_cast<int64_t>(progress);  // not negative: truncation is the floor
        fraction = progress - static_cast<double>(loopsDone);
    }
    const int64_t loop = complete ? loops - 1 : loopsDone;
    // Kept because completedLoops is overwritten below: MoveSequence needs the loop the timeline
    // was in, and onStepComplete runs once for each loop finished since then.
    const int64_t previousLoops = tween.completedLoops;

    if (tween.sequence) {
        if (!MoveSequence(tween, previousLoops, loop, fraction, callbacks)) return false;
    } else {
        ApplyValue(tween, loop, fraction);
    }
    tween.completedLoops = loopsDone;
    // True just for the step that arrives at the end. A nested tween moved back loses `complete`,
    // so onComplete can run again on the next pass.
    const bool completedNow = complete && !tween.complete;
    tween.complete = complete;
    if (!callbacks) return !tween.killed;
    if (!Fire(tween, &Callbacks::onUpdate)) return false;
    if (tween.callbacks && tween.callbacks->onStepComplete)
        for (int64_t i = previousLoops; i < loopsDone; ++i)
            if (!Fire(tween, &Callbacks::onStepComplete)) return false;
    if (completedNow && !Fire(tween, &Callbacks::onComplete)) return false;
    return true;
}

// Moves any tween (top-level or nested) to `position`, delay included. False once the tween has been killed.
bool Goto(TweenCore& tween, double position, bool callbacks) {
    // Complete reads this depth to notice that it was called from within a callback.
    ++tween.updating;
    GotoBody(tween, position, callbacks);
    --tween.updating;
    return !tween.killed;
}
}  // namespace

// Zero counts as one loop. An endless nested tween would otherwise give its sequence an infinite
// length.
int EffectiveLoops(const TweenCore& tween) {
    if (tween.loops < 0) return tween.nested ? 1 : -1;
    return tween.loops == 0 ? 1 : tween.loops;
}

double FullDuration(const TweenCore& tween) {
    const int loops = EffectiveLoops(tween);
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return double(tween.delay) + double(tween.duration) * loops;
}

bool HasTarget(const TweenCore& tween, ObjectHandle target) {
    if (tween.target == target) return true;
    if (tween.sequence)
        for (const SequenceEntry& entry : tween.sequence->entries)
            if (entry.tween && HasTarget(*entry.tween, target)) return true;
    return false;
}

void Advance(TweenCore& tween, double position) {
    Goto(tween, position, true);
    // A completion asked for by a callback is carried out here, after the Goto that ran the
    // callback has returned. It is a loop because the callbacks of the jump may ask again.
    while (!tween.killed && tween.completeRequested) {
        tween.completeRequested = false;
        if (!tween.complete) Goto(tween, FullDuration(tween), true);
    }
    if (!tween.killed && tween.complete) MarkKilled(tween, true);
}

bool Complete(TweenCore& tween) {
    if (tween.killed || tween.nested || EffectiveLoops(tween) < 0) return false;
    if (!LinksAlive(tween)) {
        KillSilently(tween);
        return false;
    }
    if (tween.updating > 0) {
        // Asked from one of its own callbacks: done once the running update returns.
        tween.completeRequested = true;
        return true;
    }
    Advance(tween, FullDuration(tween));
    return true;
}

void Kill(TweenCore& tween, bool complete) {
    if (tween.killed || tween.nested) return;
    if (complete && EffectiveLoops(tween) >= 0) {
        Complete(tween);
        // Either the jump has ended in a kill, or it is still to come and Advance will do both;
        // marking the tween now would cancel the jump.
        if (tween.killed || tween.completeRequested) return;
    }
    MarkKilled(tween, true);
}

void KillSilently(TweenCore& tween) { MarkKilled(tween, false); }

bool ChangeEndValue(TweenCore& tween, ValueType type, const float* value, bool snapStartValue) {
    if (tween.killed || tween.valueType == ValueType::None || tween.valueType != type) return false;
    const int count =
        tween.interpolation == Interpolation::Lerp ? tween.components : (type == ValueType::Quaternion ? 4 : 3);
    std::copy(value, value + count, tween.end);
    tween.relative = false;
    if (!tween.started) return true;
    if (snapStartValue && (!tween.nested || LinksAlive(tween))) {
        Startup(tween);
        return true;
    }
    // The start is kept and the change follows the new end; Slerp reads `end` directly and needs
    // nothing more.
    switch (tween.interpolation) {
        case Interpolation::Lerp:
        case Interpolation::Euler:
            for (int i = 0; i < count; ++i) tween.change[i] = tween.end[i] - tween.start[i];
            break;
        case Interpolation::WorldAxisAdd:
        case Interpolation::LocalAxisAdd: std::copy(tween.end, tween.end + 3, tween.change); break;
        default: break;
    }
    return true;
}

// Fills 4 floats for a rotation, 3 for a whole vector and 1 for a single axis; None leaves `out`
// as the caller set it.
void ReadChannel(const TweenCore& tween, float* out) {
    const Transform* transform = tween.transform;
    Vector3 v;
    switch (tween.channel) {
        case Channel::None: return;
        case Channel::Custom: tween.custom->get(out); return;
        case Channel::LocalPosition: v = transform->localPosition(); break;
        case Channel::Position: v = transform->position(); break;
        case Channel::LocalScale: v = transform->localScale(); break;
        case Channel::LocalRotation: Put(transform->localRotation(), out); return;
        case Channel::Rotation: Put(transform->rotation(), out); return;
    }
    if (tween.axis < 0) Put(v, out);
    else out[0] = v[tween.axis];
}

std::unique_ptr<ShakePath> MakeShakePath(float duration, const Vector3& strength, int vibrato, float randomness,
                                         bool fadeOut, ShakeRandomness mode) {
    // The usual tween-library shake: segments of growing length when fading out, each
    // direction roughly opposite to the previous one, turned by up to `randomness` degrees.
    auto path = std::make_unique<ShakePath>();
    // Vibrato 10 over a duration of 0.5 makes 5 segments. At least 2 are needed: one swing and the
    // return to zero.
    const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    path->offsets.resize(count);
    path->ends.resize(count);
    double sum = 0;
    for (int i = 0; i < count; ++i) {
        // When fading out, segment lengths grow in proportion to i + 1: for 4 segments the sums
        // are 0.25, 0.75, 1.5 and 2.5, and dividing by 2.5 gives the ends 0.1, 0.3, 0.6 and 1.
        sum += fadeOut ? double(i + 1) / count : 1.0 / count;
        path->ends[i] = static_cast<float>(sum);
    }
    for (float& end : path->ends) end = static_cast<float>(end / sum);
    path->ends[count - 1] = 1;

    const auto draw = [&] {
        return mode == ShakeRandomness::Harmonic ? Random::Range(0.0f, randomness)
                                                 : Random::Range(-randomness, randomness);
    };
    float angle = Random::Range(0.0f, 360.0f);
    float magnitude = 1;
    const float decay = 1.0f / static_cast<float>(count);
    for (int i = 0; i < count - 1; ++i) {
        // Opposite direction plus the draw: after 100 degrees a draw of 20 gives -60, which is 20
        // away from the opposite at -80.
        if (i > 0) angle = angle - 180 + draw();
        const Quaternion turn = Quaternion::AngleAxis(draw(), Vector3::up());
        const float radians = angle * Mathf::Deg2Rad;
        const Vector3 direction = turn * Vector3(std::cos(radians), std::sin(radians), 0);
        path->offsets[i] = Vector3::Scale(direction, strength) * magnitude;
        if (fadeOut) magnitude -= decay;
    }
    path->offsets[count - 1] = Vector3::zero();
    return path;
}

}  // namespace Orvane::Platform::Detail
