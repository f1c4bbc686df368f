#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

class Component;

// Handle of a delayed callback or a routine; stopping it early is safe at any time, even after it ended.
class TimerHandle {
public:
    TimerHandle() = default;
    void Cancel() {
        if (_state) _state->cancelled = true;
    }
    // Still waiting: not fired or finished, not cancelled, and its owner neither deactivated nor destroyed since.
    bool IsActive() const;

private:
    friend class Scheduler;
    struct State {
        Ref<Component> owner;
        uint32_t ownerDeactivations = 0;
        bool cancelled = false;
        bool finished = false;
    };
    explicit TimerHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// What a routine waits for before its next step.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, SecondsRealtime, Done };
    Kind kind = Kind::Done;
    float seconds = 0;

    static Wait NextFrame() { return {Kind::NextFrame, 0}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0}; }
    static Wait Seconds(float s) { return {Kind::Seconds, s}; }
    static Wait SecondsRealtime(float s) { return {Kind::SecondsRealtime, s}; }
    static Wait Done() { return {Kind::Done, 0}; }
};

// Timed work owned by components: delayed callbacks, repeating invocations by method name and per-frame routines.
// Delayed callbacks and routines end with their owner's deactivation or destruction (a deactivation counts even if
// the owner is active again by the time the scheduler runs); repeating invocations end with its destruction or
// CancelInvoke. Nothing ever runs synchronously inside the call that schedules it, except a routine's first step.
// Waiting starts with the frame after the one that scheduled the work.
class Scheduler final : public SceneSystem {
public:
    explicit Scheduler(Scene& scene) : SceneSystem(scene) {}

    static Scheduler* For(const Component& owner);

    uint32_t Phases() const override { return PhaseBit(FramePhase::Scheduler) | PhaseBit(FramePhase::EndOfFrame); }
    void Tick(FramePhase phase) override;

    // Calls `callback` once after `delay` seconds of game time (real time when `unscaled`). A delay of 0 fires at the
    // scheduler step of the current frame at the earliest. An owner that is inactive, or not of this scene, gets a
    // handle that is already cancelled.
    TimerHandle After(Component& owner, float delay, std::function<void()> callback, bool unscaled = false);

    // Calls the owner's method `method` (Component::CallMethod) after `delay`, then every `period` seconds of game
    // time; a period of 0 or less calls it once. A name the owner does not answer to is reported and dropped.
    void InvokeRepeating(Component& owner, std::string method, float delay, float period);
    void Invoke(Component& owner, std::string method, float delay) { InvokeRepeating(owner, std::move(method), delay, 0); }
    void CancelInvoke(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // Runs `step` now and then whenever the wait it returns is over, until it returns Wait::Done().
    TimerHandle StartRoutine(Component& owner, std::function<Wait()> step);
    void StopRoutines(const Component& owner);

    // Timers, invocations and routines still waiting.
    size_t PendingCount() const;

private:
    using State = TimerHandle::State;
    struct Timer {
        std::shared_ptr<State> state;
        int64_t startFrame;
        double elapsed;
        float delay;
        bool unscaled;
        std::function<void()> callback;
    };
    struct Invocation {
        Ref<Component> owner;
        std::string method;
        int64_t startFrame;
        double remaining;
        float period;
        bool cancelled = false;
    };
    struct Routine {
        std::shared_ptr<State> state;
        std::function<Wait()> step;
        Wait wait;
        int64_t waitFrame = 0;   // frame in which the wait began
        uint64_t waitStamp = 0;  // phase stamp at which the wait began
        double elapsed = 0;
    };

    // A state for work owned by `owner`, or none when the owner cannot hold work of this scheduler.
    std::shared_ptr<State> StateFor(Component& owner) const;
    static bool IsPending(State& state);
    void TickTimers();
    void TickInvocations();
    void TickRoutines(FramePhase phase);
    void Resume(size_t routineIndex);

    // Ticks walk these by index and drop finished entries at the end, so callbacks may add work and cancel any of it.
    std::vector<Timer> _timers;
    std::vector<Invocation> _invocations;
    std::vector<Routine> _routines;
    uint64_t _stamp = 0;
};

}  // namespace Orvane::Platform
