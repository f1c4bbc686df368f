#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Orvane::Platform {

namespace {
// A looping clip shorter than a frame would pass its events many times in one step; past this many passes the rest
// are skipped.
constexpr int MAX_LOOP_PASSES = 16;

const std::string NO_STATE;
}  // namespace

void Animator::Awake() {
    ResetParameters();
    Enter(_controller != nullptr ? _controller->defaultState() : -1);
}

void Animator::OnEnable() {
    _system = &gameObject()->scene()->System<AnimatorSystem>();
    _system->Add(*this);
}

void Animator::OnDisable() {
    if (_system != nullptr) _system->Remove(*this);
    _system = nullptr;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    ResetParameters();
    Enter(_controller != nullptr ? _controller->defaultState() : -1);
}

void Animator::Rebind() {
    ResetParameters();
    Enter(_controller != nullptr ? _controller->defaultState() : -1);
    ApplyPose();
}

bool Animator::Play(std::string_view state) {
    const int index = _controller != nullptr ? _controller->FindState(state) : -1;
    if (index < 0) return false;
    Enter(index);
    return true;
}

const std::string& Animator::currentStateName() const {
    return _state >= 0 ? _controller->states()[_state].name : NO_STATE;
}

float Animator::normalizedTime() const {
    const AnimationClip* playing = clip();
    if (playing != nullptr && playing->length() > 0) return static_cast<float>(_stateTime / playing->length());
    // A state without length has played through as soon as any time has passed in it.
    return _stateTime > 0 ? 1.0f : 0.0f;
}

const AnimationClip* Animator::clip() const { return _state >= 0 ? _controller->states()[_state].clip.get() : nullptr; }

void Animator::ResetParameters() {
    _values.assign(_controller != nullptr ? _controller->parameters().size() : 0, 0.0f);
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    const int index = _controller != nullptr ? _controller->FindParameter(name) : -1;
    if (index >= 0 && _controller->parameters()[index].type == type) return index;
    Log::Warning("anim", "animator of '" + gameObject()->name() + "' has no such parameter: '" + std::string(name) + "'");
    return -1;
}

void Animator::Set(std::string_view name, AnimatorParameterType type, float value) {
    const int index = Parameter(name, type);
    if (index >= 0) _values[index] = value;
}

float Animator::Get(std::string_view name, AnimatorParameterType type) const {
    const int index = Parameter(name, type);
    return index >= 0 ? _values[index] : 0.0f;
}

void Animator::Enter(int state) {
    _state = state;
    _stateTime = 0;
    _stateFresh = true;
    _bindings.clear();
    const AnimationClip* playing = clip();
    if (playing == nullptr) return;
    _bindings.reserve(playing->curves().size());
    for (const AnimationCurve& curve : playing->curves()) {
        Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
        _bindings.push_back({target, target != nullptr ? target->handle() : ObjectHandle{}});
    }
    _bindingsCheckedAt = ObjectTable::ReleaseCount();
}

void Animator::CheckBindings() {
    // Nothing was freed since the last look: every target found alive then is alive still.
    const uint64_t releases = ObjectTable::ReleaseCount();
    if (releases == _bindingsCheckedAt) return;
    for (Binding& binding : _bindings)
        if (!ObjectTable::IsAlive(binding.handle)) binding.target = nullptr;
    _bindingsCheckedAt = releases;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions)
        if (condition.parameterIndex < 0 || !condition.Holds(_values[condition.parameterIndex])) return false;
    return !transition.exitTime || normalizedTime() >= *transition.exitTime;
}

bool Animator::TakeTransition() {
    for (const AnimatorTransition& transition : _controller->transitions()) {
        const bool applies = transition.from == _state || (transition.from == AnimatorController::ANY_STATE &&
                                                           transition.to != _state);
        if (!applies || !ConditionsHold(transition)) continue;
        for (const AnimatorCondition& condition : transition.conditions)
            if (condition.mode == AnimatorCondition::Mode::Trigger) _values[condition.parameterIndex] = 0;
        Enter(transition.to);
        return true;
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimationClip* playing = clip();
    if (playing == nullptr) return;
    const double length = playing->length();
    float time = static_cast<float>(playing->loop() && length > 0 ? std::fmod(_stateTime, length)
                                                                 : std::min(_stateTime, length));
    CheckBindings();
    const std::vector<AnimationCurve>& curves = playing->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        Transform* target = _bindings[i].target;
        if (target == nullptr) continue;
        const Vector3 value = curves[i].Evaluate(time);
        switch (curves[i].property) {
            case AnimatedProperty::LocalPosition: target->SetLocalPosition(value); break;
            case AnimatedProperty::LocalEulerAngles: target->SetLocalEulerAngles(value); break;
            case AnimatedProperty::LocalScale: target->SetLocalScale(value); break;
        }
    }
}

void Animator::PrefetchBindings() const {
    __builtin_prefetch(_bindings.data());
    __builtin_prefetch(_values.data());
}

void Animator::PrefetchPose() const {
    for (const Binding& binding : _bindings) {
        // A Transform spans two cache lines at most: its placement and the flags beside it.
        __builtin_prefetch(binding.target, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(binding.target) + sizeof(Transform) - 1, 1);
    }
}

void Animator::EventsPassed(double from, double to, std::vector<const AnimationEvent*>& passed) const {
    passed.clear();
    const AnimationClip* playing = clip();
    if (playing == nullptr || playing->events().empty()) return;
    const double length = playing->length();
    // Time `from` itself counts only before anything has played.
    auto inStep = [&](double t) { return (t > from || (_stateFresh && t >= from)) && t <= to; };
    if (!playing->loop() || length <= 0) {
        for (const AnimationEvent& event : playing->events())
            if (event.time <= length && inStep(event.time)) passed.push_back(&event);
        return;
    }
    const double firstPass = std::floor(from / length);
    const double lastPass = std::min(std::floor(to / length), firstPass + MAX_LOOP_PASSES);
    for (double pass = firstPass; pass <= lastPass; ++pass)
        for (const AnimationEvent& event : playing->events())
            if (event.time <= length && inStep(pass * length + event.time)) passed.push_back(&event);
}

void Animator::Fire(const AnimationEvent& event) {
    // The receivers may add components to the object while we call them (they join at the end, and are not called);
    // destroyed ones stay until the frame ends.
    const auto& components = gameObject()->components();
    const size_t receivers = components.size();
    bool received = false;
    for (size_t i = 0; i < receivers; ++i) received |= components[i]->CallMethod(event.method);
    if (!received)
        Log::Warning("anim", "animation event '" + event.method + "' of clip '" + clip()->name() + "' found no method on '" +
                                 gameObject()->name() + "'");
}

void Animator::Advance(float deltaTime) {
    if (_state < 0) return;
    // Parameters set since the last step (during Update, say) take effect before the clip moves on.
    TakeTransition();
    const float step = deltaTime * std::max(_speed, 0.0f) * std::max(_controller->states()[_state].speed, 0.0f);
    if (step <= 0) {
        ApplyPose();
        return;
    }
    const double from = _stateTime;
    _stateTime += step;
    // Taken out while the events run, so that nothing they do can change the list under us.
    std::vector<const AnimationEvent*> passed = std::move(_eventsPassed);
    EventsPassed(from, _stateTime, passed);
    _stateFresh = false;
    ApplyPose();
    // Game code runs from here: it may change state, disable or destroy this animator; what it changed stands.
    const Ref<Animator> self(this);
    const int state = _state;
    for (const AnimationEvent* event : passed) {
        if (!self || !isActiveAndEnabled() || _state != state || _stateFresh) break;
        Fire(*event);
    }
    // Its storage serves the next step.
    if (self) _eventsPassed = std::move(passed);
    if (self && isActiveAndEnabled() && _state == state && !_stateFresh && TakeTransition()) ApplyPose();
}

}  // namespace Orvane::Platform
