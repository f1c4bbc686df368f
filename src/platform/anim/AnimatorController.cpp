/*
 * Builds the tables of a state machine and looks entries up by name. States, parameters and
 * transitions sit in vectors, and a position in its vector is how a transition or condition refers
 * to a state or parameter. States have to be added before a transition that names them, while
 * parameters are declared as conditions mention them.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"

namespace Orvane::Platform {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    _states.push_back({std::move(name), std::move(clip), speed});
    return static_cast<int>(_states.size()) - 1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < _parameters.size(); ++i)
        if (_parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::AddParameter(std::string name, AnimatorParameterType type) {
    const int existing = FindParameter(name);
    if (existing >= 0) {
        if (_parameters[existing].type == type) return true;
        Log::Error("anim", "animator parameter '" + name + "' already exists with another type");
        return false;
    }
    _parameters.push_back({std::move(name), type});
    return true;
}

bool AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                       std::vector<AnimatorCondition> conditions, std::optional<float> exitTime) {
    // ANY_STATE and a failed lookup are both -1, so the check below compares the name again to
    // tell them apart.
    const int fromIndex = from == ANY_STATE_NAME ? ANY_STATE : FindState(from);
    const int toIndex = FindState(to);
    if ((fromIndex < 0 && from != ANY_STATE_NAME) || toIndex < 0) {
        Log::Error("anim", "animator transition " + std::string(from) + " -> " + std::string(to) + ": no such state");
        return false;
    }
    for (AnimatorCondition& condition : conditions) {
        // A parameter that already exists with the same type is accepted, so several transitions
        // can test one parameter.
        if (!AddParameter(condition.parameter, condition.parameterType())) return false;
        condition.parameterIndex = FindParameter(condition.parameter);
    }
    AnimatorTransition transition{fromIndex, toIndex, std::move(conditions), exitTime};
    // Any-state transitions go before the others, each kind in the order added.
    auto at = fromIndex == ANY_STATE
                  ? std::find_if(_transitions.begin(), _transitions.end(),
                                 [](const AnimatorTransition& t) { return t.from != ANY_STATE; })
                  : _transitions.end();
    // With [any A, B] stored, a new any-state transition C goes in at index 1 and gives [any A,
    // any C, B].
    _transitions.insert(at, std::move(transition));
    return true;
}

}  // namespace Orvane::Platform
