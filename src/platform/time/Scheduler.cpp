/*
 * Runs the timed work of a scene's components from two points of the frame. The scheduler phase
 * handles timers, then invocations, then routines; the end-of-frame phase handles routines only.
 * Timers and routines share a State with the handle given to the caller, so cancelling sets a flag
 * that the next tick reads. Invocations have no handle and carry their own flag. Entries are
 * erased only after a list has been walked, which keeps indexes valid while callbacks add or
 * cancel work.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/RecyclingAllocator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// Float frame deltas summed in double drift a little; a wait that is due must not slip a frame because of it.
constexpr double DUE_TOLERANCE = 1e-6;

// Comparing counts catches an owner that was switched off and on between ticks: work recorded at
// count 3 is lost once the count reads 4, even though the owner is active again.
bool OwnerHolds(const Ref<Component>& owner, uint32_t deactivations) {
    const Component* component = owner.Get();
    if (component == nullptr) return false;
    const GameObject* object = component->gameObject();
    return object != nullptr && object->activeInHierarchy() && object->deactivationCount() == deactivations;
}
}  // namespace

bool TimerHandle::IsActive() const {
    return _state && !_state->cancelled && !_state->finished && OwnerHolds(_state->owner, _state->ownerDeactivations);
}

// Returns null for a component without an object or a scene, so callers must check the result.
Scheduler* Scheduler::For(const Component& owner) {
    GameObject* object = owner.gameObject();
    Scene* scene = object != nullptr ? object->scene() : nullptr;
    return scene != nullptr ? &scene->System<Scheduler>() : nullptr;
}

std::shared_ptr<Scheduler::State> Scheduler::StateFor(Component& owner) const {
    auto state = std::allocate_shared<State>(RecyclingAllocator<State>());
    GameObject* object = owner.gameObject();
    // An inactive owner cannot hold the work: its deactivation would have cancelled it anyway.
    if (object == nullptr || object->scene() != &scene() || !object->activeInHierarchy()) {
        state->cancelled = true;
        return state;
    }
    state->owner = &owner;
    state->ownerDeactivations = object->deactivationCount();
    return state;
}

// Records the loss of the owner as a cancellation, so that the clean-up at the end of the tick,
// which reads only the flags, removes the entry.
bool Scheduler::IsPending(State& state) {
    if (state.cancelled || state.finished) return false;
    if (OwnerHolds(state.owner, state.ownerDeactivations)) return true;
    state.cancelled = true;
    return false;
}

// Reads flags without asking the owners, so work whose owner has just gone is still counted until
// the next tick notices.
size_t Scheduler::PendingCount() const {
    const auto pending = [](const auto& entry) { return !entry.state->cancelled && !entry.state->finished; };
    return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), pending) +
                               std::count_if(_routines.begin(), _routines.end(), pending) +
                               std::count_if(_invocations.begin(), _invocations.end(),
                                             [](const Invocation& invocation) { return !invocation.cancelled; }));
}

TimerHandle Scheduler::After(Component& owner, float delay, std::function<void()> callback, bool unscaled) {
    std::shared_ptr<State> state = StateFor(owner);
    if (!state->cancelled)
        _timers.push_back({state, scene().clock().frameCount(), 0.0, delay, unscaled, std::move(callback)});
    return TimerHandle(state);
}

void Scheduler::TickTimers() {
    const Clock& clock = scene().clock();
    // Timers scheduled by the callbacks below are appended and wait for the next tick.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = _timers[i];
        if (!IsPending(*timer.state)) continue;
        // No time is added in the frame that scheduled the timer. With a delay of 0.05 set in
        // frame 10 and deltas of 0.02, elapsed reads 0.02, 0.04 and 0.06 in the next frames, and
        // the callback fires in frame 13.
        if (clock.frameCount() > timer.startFrame)
            timer.elapsed += timer.unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
        if (timer.elapsed + DUE_TOLERANCE < timer.delay) continue;
        // Set before the call, so inside its own callback the handle already reads as inactive.
        timer.state->finished = true;
        // Moved out: the callback may schedule timers, which can move the list (and `timer` with it).
        std::function<void()> callback = std::move(timer.callback);
        callback();
    }
    std::erase_if(_timers, [](const Timer& timer) { return timer.state->cancelled || timer.state->finished; });
}

void Scheduler::InvokeRepeating(Component& owner, std::string method, float delay, float period) {
    // Unlike After, this does not ask whether the owner is active, so an inactive component can be
    // invoked too.
    _invocations.push_back({Ref<Component>(&owner), std::move(method), scene().clock().frameCount(), delay, period});
}

void Scheduler::CancelInvoke(const Component& owner) {
    for (Invocation& invocation : _invocations)
        if (invocation.owner == &owner) invocation.cancelled = true;
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view method) {
    for (Invocation& invocation : _invocations)
        if (invocation.owner == &owner && invocation.method == method) invocation.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view method) const {
    return std::any_of(_invocations.begin(), _invocations.end(), [&](const Invocation& invocation) {
        return !invocation.cancelled && invocation.owner == &owner && invocation.method == method;
    });
}

void Scheduler::TickInvocations() {
    const Clock& clock = scene().clock();
    // By index: a called method may add invocations (appended, not due this pass) or cancel any of them.
    const size_t count = _invocations.size();
    for (size_t i = 0; i < count; ++i) {
        if (_invocations[i].cancelled || !_invocations[i].owner) {
            _invocations[i].cancelled = true;
            continue;
        }
        if (clock.frameCount() > _invocations[i].startFrame) _invocations[i].remaining -= clock.deltaTime();
        if (_invocations[i].remaining > DUE_TOLERANCE) continue;
        // The next turn is settled before the call, so a CancelInvoke made by the method itself
        // holds. Adding the period keeps the overshoot: 0.005 late with a period of 0.1 leaves
        // 0.095 to wait. There is one call per tick at most, so turns missed in a long frame are
        // caught up in later ticks.
        if (_invocations[i].period > 0) _invocations[i].remaining += _invocations[i].period;
        else _invocations[i].cancelled = true;
        Component* owner = _invocations[i].owner.Get();
        // Copied because the called method may add invocations and so move the list's strings.
        const std::string method = _invocations[i].method;
        if (owner->CallMethod(method)) continue;
        Log::Warning("scheduler", "Invoke of '" + method + "' dropped: the component has no method of that name");
        _invocations[i].cancelled = true;
    }
    std::erase_if(_invocations, [](const Invocation& invocation) { return invocation.cancelled; });
}

TimerHandle Scheduler::StartRoutine(Component& owner, std::function<Wait()> step) {
    std::shared_ptr<State> state = StateFor(owner);
    if (state->cancelled) return TimerHandle(state);
    // Listed before its first step runs, so that step can already stop it (StopRoutines).
    _routines.push_back({state, std::move(step), Wait::Done()});
    Resume(_routines.size() - 1);
    return TimerHandle(state);
}

void Scheduler::StopRoutines(const Component& owner) {
    // Only flags the entries; erasing here would shift the indexes of a tick that is under way.
    for (Routine& routine : _routines)
        if (routine.state->owner == &owner) routine.state->cancelled = true;
}

void Scheduler::Resume(size_t routineIndex) {
    // Called from a local: the step may start routines, which can move the list.
    std::function<Wait()> step = std::move(_routines[routineIndex].step);
    const Wait wait = step();
    // Looked up again after the step, because a reference taken earlier could dangle once the list
    // has grown.
    Routine& routine = _routines[routineIndex];
    routine.step = std::move(step);
    routine.wait = wait;
    routine.waitFrame = scene().clock().frameCount();
    routine.waitStamp = _stamp;
    routine.elapsed = 0;
    if (wait.kind == Wait::Kind::Done) routine.state->finished = true;
}

void Scheduler::TickRoutines(FramePhase phase) {
    // Numbers the ticks so that end-of-frame waits can be told apart within one frame. A wait
    // begun in tick 7, the scheduler phase, is due in tick 8 at the end of the same frame; one
    // begun during tick 8 has to wait for the next frame's end.
    ++_stamp;
    const Clock& clock = scene().clock();
    const size_t count = _routines.size();
    for (size_t i = 0; i < count; ++i) {
        Routine& routine = _routines[i];
        if (!IsPending(*routine.state)) continue;
        bool due = false;
        const bool laterFrame = clock.frameCount() > routine.waitFrame;
        switch (routine.wait.kind) {
            case Wait::Kind::NextFrame: due = phase == FramePhase::Scheduler && laterFrame; break;
            case Wait::Kind::EndOfFrame: due = phase == FramePhase::EndOfFrame && routine.waitStamp < _stamp; break;
            case Wait::Kind::Seconds:
            case Wait::Kind::SecondsRealtime:
                if (phase != FramePhase::Scheduler) break;
                if (laterFrame)
                    routine.elapsed +=
                        routine.wait.kind == Wait::Kind::Seconds ? clock.deltaTime() : clock.unscaledDeltaTime();
                // Elapsed restarts at zero with each wait, so any overshoot is dropped and
                // repeated waits drift later, unlike repeating invocations.
                due = routine.elapsed + DUE_TOLERANCE >= routine.wait.seconds;
                break;
            case Wait::Kind::Done: break;
        }
        if (due) Resume(i);
    }
    std::erase_if(_routines,
                  [](const Routine& routine) { return routine.state->cancelled || routine.state->finished; });
}

void Scheduler::Tick(FramePhase phase) {
    if (phase == FramePhase::Scheduler) {
        TickTimers();
        TickInvocations();
    }
    // Runs last, so a routine started by a timer or an invoked method is already looked at in this
    // tick. If its first step returned Seconds(0), the second step follows at once, while
    // NextFrame still holds it back.
    TickRoutines(phase);
}

}  // namespace Orvane::Platform
