#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorCondition.h"

namespace Orvane::Platform {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: a state that holds the pose
    float speed = 1;
};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type;
};

struct AnimatorTransition {
    int from;  // a state index, or AnimatorController::ANY_STATE
    int to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    std::optional<float> exitTime;  // clip lengths the state must have played first
};

// The state machine an Animator runs, shared by a template and every copy of it: states each playing a clip,
// parameters, and transitions between states on conditions and exit times. Built once, then only read.
class AnimatorController {
public:
    static constexpr int ANY_STATE = -1;
    static constexpr std::string_view ANY_STATE_NAME = "Any State";

    // The first state added is the default one. Returns the state's index.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr, float speed = 1);
    // Declares a parameter; those the conditions name are declared by AddTransition. False (logged) when the name
    // is taken by a parameter of another type.
    bool AddParameter(std::string name, AnimatorParameterType type);
    // A transition from the state `from` (or ANY_STATE_NAME: from whichever state plays, except into itself) to `to`.
    // Transitions are tried in the order they were added, those from any state first. False (logged) when a state is
    // unknown or a condition's parameter has another type.
    bool AddTransition(std::string_view from, std::string_view to, std::vector<AnimatorCondition> conditions,
                       std::optional<float> exitTime = std::nullopt);
    // Back to the default state once `from` has played `exitTime` clip lengths.
    bool AddExitTransition(std::string_view from, float exitTime = 1) {
        return !_states.empty() && AddTransition(from, _states.front().name, {}, exitTime);
    }

    int defaultState() const { return _states.empty() ? -1 : 0; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorTransition>& transitions() const { return _transitions; }

private:
    std::vector<AnimatorState> _states;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorTransition> _transitions;  // any-state transitions first
};

}  // namespace Orvane::Platform
