#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Orvane::Platform {

class AnimatorSystem;

// Plays an AnimatorController on its object: holds the parameters, runs the transitions and poses the transforms its
// clips name. Steps at FramePhase::Animation with the scene's game delta times speed (see AnimatorSystem); disabled,
// at speed 0 or with the time scale at 0 the clip stands still (transitions on parameters still happen). An event
// fires once each time playback passes its time, however long the frame. Parameters the controller does not know
// are refused with a warning.
class Animator : public Component {
public:
    Animator() = default;
    // A copy takes the controller and speed; it starts in the default state when it comes to life.
    Animator(const Animator& other) : Component(other), _controller(other._controller), _speed(other._speed) {}

    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    // Starts the controller's default state with every parameter at its default.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameterType::Trigger, 0); }
    void SetBool(std::string_view name, bool value) { Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const { return Get(name, AnimatorParameterType::Bool) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }
    float GetFloat(std::string_view name) const { return Get(name, AnimatorParameterType::Float); }
    // Whether a trigger is set and waiting for a transition to use it.
    bool IsTriggerSet(std::string_view name) const { return Get(name, AnimatorParameterType::Trigger) != 0; }

    // Back to the default state from its start, every parameter at its default, and the start's pose applied now.
    void Rebind();
    // Plays the state of that name from its start; false when there is none.
    bool Play(std::string_view state);

    // Empty without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view state) const { return currentStateName() == state; }
    // Clip lengths the current state has played (past 1 once a clip has played through).
    float normalizedTime() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorSystem;

    // One step of the state machine and the clip; game code may run from here (events).
    void Advance(float deltaTime);

    void Set(std::string_view name, AnimatorParameterType type, float value);
    float Get(std::string_view name, AnimatorParameterType type) const;
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    void ResetParameters();
    void Enter(int state);
    bool TakeTransition();
    bool ConditionsHold(const AnimatorTransition& transition) const;
    const AnimationClip* clip() const;
    void ApplyPose();
    // Ask the memory for what the next step reads (hints that change nothing): the list of bound transforms and the
    // parameters, then the transforms themselves.
    void PrefetchBindings() const;
    void PrefetchPose() const;
    // Events whose times playback passed going from `from` to `to` (state time), in order, into `passed`.
    void EventsPassed(double from, double to, std::vector<const AnimationEvent*>& passed) const;
    // Drops the targets that were destroyed since the last look.
    void CheckBindings();
    void Fire(const AnimationEvent& event);

    std::shared_ptr<const AnimatorController> _controller;
    float _speed = 1;
    std::vector<float> _values;  // per controller parameter; triggers and booleans as 0 or 1
    int _state = -1;
    double _stateTime = 0;
    bool _stateFresh = true;  // nothing played yet in this state: events at its very start are still due
    // The transform each curve of the current clip drives, none for a path that led nowhere or a destroyed target.
    // Checked against the object table only when something was freed since, as posing runs for every animator every
    // frame.
    struct Binding {
        Transform* target;
        ObjectHandle handle;
    };
    std::vector<Binding> _bindings;
    uint64_t _bindingsCheckedAt = 0;  // ObjectTable::ReleaseCount() when the targets were last checked
    std::vector<const AnimationEvent*> _eventsPassed;  // storage reused step after step
    AnimatorSystem* _system = nullptr;      // while enabled
};

}  // namespace Orvane::Platform
