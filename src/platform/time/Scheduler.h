#pragma once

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
    bool IsActive() const { return _state && !_state->cancelled && !_state->finished; }

private:
    friend class Scheduler;
    struct State {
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
// Delayed callbacks and routines end with their owner's deactivation or destruction; repeating invocations end with
// its destruction or CancelInvoke. Nothing ever runs synchronously inside the call that schedules it, except a
// routine's first step.
class Scheduler final : public SceneSystem {
public:
    explicit Scheduler(Scene& scene) : SceneSystem(scene) {}

    static Scheduler* For(const Component& owner);

    uint32_t Phases() const override { return PhaseBit(FramePhase::Scheduler) | PhaseBit(FramePhase::EndOfFrame); }
    void Tick(FramePhase phase) override;

    // Calls `callback` once after `delay` seconds of game time (real time when `unscaled`). A delay of 0 fires at the
    // scheduler step of the current frame at the earliest.
    TimerHandle After(Component& owner, float delay, std::function<void()> callback, bool unscaled = false);

    // Calls the owner's method `method` (Component::CallMethod) after `delay`, then every `period` seconds of game
    // time; a period of 0 or less calls it once.
    void InvokeRepeating(Component& owner, std::string method, float delay, float period);
    void Invoke(Component& owner, std::string method, float delay) { InvokeRepeating(owner, std::move(method), delay, 0); }
    void CancelInvoke(const Component& owner);
    void CancelInvoke(const Component& owner, std::string_view method);
    bool IsInvoking(const Component& owner, std::string_view method) const;

    // Runs `step` now and then whenever the wait it returns is over, until it returns Wait::Done().
    TimerHandle StartRoutine(Component& owner, std::function<Wait()> step);
    void StopRoutines(const Component& owner);

    size_t PendingCount() const { return _timers.size() + _invocations.size() + _routines.size(); }

private:
    struct Timer {
        Ref<Component> owner;
        uint32_t ownerDeactivations;
        int64_t startFrame;
        double elapsed;
        float delay;
        bool unscaled;
        std::function<void()> callback;
        std::shared_ptr<TimerHandle::State> state;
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
        Ref<Component> owner;
        uint32_t ownerDeactivations;
        std::function<Wait()> step;
        Wait wait;
        int64_t waitFrame;     // frame in which the wait began
        uint64_t waitStamp;    // phase stamp at which the wait began
        double elapsed = 0;
        std::shared_ptr<TimerHandle::State> state;
    };

    static bool OwnerStillHolds(const Ref<Component>& owner, uint32_t deactivations);
    void TickTimers();
    void TickInvocations();
    void TickRoutines(FramePhase phase);
    void Advance(Routine& routine);

    std::vector<Timer> _timers;
    std::vector<Invocation> _invocations;
    std::vector<Routine> _routines;
    uint64_t _stamp = 0;
};

}  // namespace Orvane::Platform
