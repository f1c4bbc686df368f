#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

Scheduler* Scheduler::For(const Component& owner) {
    GameObject* object = owner.gameObject();
    Scene* scene = object != nullptr ? object->scene() : nullptr;
    return scene != nullptr ? &scene->System<Scheduler>() : nullptr;
}

bool Scheduler::OwnerStillHolds(const Ref<Component>& owner, uint32_t deactivations) {
    const Component* component = owner.Get();
    if (component == nullptr) return false;
    const GameObject* object = component->gameObject();
    return object != nullptr && object->activeInHierarchy() && object->deactivationCount() == deactivations;
}

TimerHandle Scheduler::After(Component& owner, float delay, std::function<void()> callback, bool unscaled) {
    auto state = std::make_shared<TimerHandle::State>();
    GameObject* object = owner.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) {
        // An inactive owner cannot hold a timer: it would be cancelled by the deactivation anyway.
        state->cancelled = true;
        return TimerHandle(state);
    }
    _timers.push_back({Ref<Component>(&owner), object->deactivationCount(), scene().clock().frameCount(), 0.0, delay,
                       unscaled, std::move(callback), state});
    return TimerHandle(state);
}

void Scheduler::TickTimers() {
    std::vector<Timer> timers;
    timers.swap(_timers);
    const Clock& clock = scene().clock();
    std::vector<Timer> kept;
    kept.reserve(timers.size());
    for (Timer& timer : timers) {
        if (timer.state->cancelled) continue;
        if (!OwnerStillHolds(timer.owner, timer.ownerDeactivations)) {
            timer.state->cancelled = true;
            continue;
        }
        // Time counts from the frame after the one that scheduled the timer.
        if (clock.frameCount() > timer.startFrame)
            timer.elapsed += timer.unscaled ? clock.unscaledDeltaTime() : clock.deltaTime();
        if (timer.elapsed + 1e-6 < timer.delay) {
            kept.push_back(std::move(timer));
            continue;
        }
        timer.state->finished = true;
        timer.callback();
    }
    // Timers scheduled by callbacks above were appended to _timers meanwhile.
    kept.insert(kept.end(), std::make_move_iterator(_timers.begin()), std::make_move_iterator(_timers.end()));
    _timers.swap(kept);
}

void Scheduler::InvokeRepeating(Component& owner, std::string method, float delay, float period) {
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
    // In place, by index: a called method may add invocations (appended, not due this pass) or cancel any of them.
    const Clock& clock = scene().clock();
    const size_t count = _invocations.size();
    for (size_t i = 0; i < count; ++i) {
        if (_invocations[i].cancelled || !_invocations[i].owner) {
            _invocations[i].cancelled = true;
            continue;
        }
        if (clock.frameCount() > _invocations[i].startFrame) _invocations[i].remaining -= clock.deltaTime();
        if (_invocations[i].remaining > 1e-6) continue;
        if (_invocations[i].period > 0) _invocations[i].remaining += _invocations[i].period;
        else _invocations[i].cancelled = true;
        Component* owner = _invocations[i].owner.Get();
        const std::string method = _invocations[i].method;
        owner->CallMethod(method);
    }
    std::erase_if(_invocations, [](const Invocation& invocation) { return invocation.cancelled; });
}

TimerHandle Scheduler::StartRoutine(Component& owner, std::function<Wait()> step) {
    auto state = std::make_shared<TimerHandle::State>();
    GameObject* object = owner.gameObject();
    if (object == nullptr || !object->activeInHierarchy()) {
        state->cancelled = true;
        return TimerHandle(state);
    }
    Routine routine{Ref<Component>(&owner), object->deactivationCount(), std::move(step), Wait::Done(), 0, 0, 0, state};
    Advance(routine);
    if (!state->finished && !state->cancelled) _routines.push_back(std::move(routine));
    return TimerHandle(state);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (Routine& routine : _routines)
        if (routine.owner == &owner) routine.state->cancelled = true;
}

void Scheduler::Advance(Routine& routine) {
    routine.wait = routine.step();
    routine.waitFrame = scene().clock().frameCount();
    routine.waitStamp = _stamp;
    routine.elapsed = 0;
    if (routine.wait.kind == Wait::Kind::Done) routine.state->finished = true;
}

void Scheduler::TickRoutines(FramePhase phase) {
    ++_stamp;
    std::vector<Routine> routines;
    routines.swap(_routines);
    const Clock& clock = scene().clock();
    std::vector<Routine> kept;
    kept.reserve(routines.size());
    for (Routine& routine : routines) {
        if (routine.state->cancelled || routine.state->finished) continue;
        if (!OwnerStillHolds(routine.owner, routine.ownerDeactivations)) {
            routine.state->cancelled = true;
            continue;
        }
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
                due = routine.elapsed + 1e-6 >= routine.wait.seconds;
                break;
            case Wait::Kind::Done: break;
        }
        if (due) Advance(routine);
        if (!routine.state->finished && !routine.state->cancelled) kept.push_back(std::move(routine));
    }
    kept.insert(kept.end(), std::make_move_iterator(_routines.begin()), std::make_move_iterator(_routines.end()));
    _routines.swap(kept);
}

void Scheduler::Tick(FramePhase phase) {
    if (phase == FramePhase::Scheduler) {
        TickTimers();
        TickInvocations();
    }
    TickRoutines(phase);
}

}  // namespace Orvane::Platform
