#pragma once

#include <cstdint>
#include <string>

namespace Orvane::Platform {

enum class AnimatorParameterType : uint8_t { Trigger, Bool, Float };

// One test on a parameter that a transition needs to pass. A transition taken on a trigger uses the trigger up.
struct AnimatorCondition {
    enum class Mode : uint8_t { Trigger, IsTrue, IsFalse, Greater, Less };

    Mode mode;
    std::string parameter;
    float threshold = 0;
    // The parameter's index in the controller that holds the condition, filled in as the controller takes it.
    int parameterIndex = -1;

    static AnimatorCondition Trigger(std::string name) { return {Mode::Trigger, std::move(name)}; }
    static AnimatorCondition IsTrue(std::string name) { return {Mode::IsTrue, std::move(name)}; }
    static AnimatorCondition IsFalse(std::string name) { return {Mode::IsFalse, std::move(name)}; }
    static AnimatorCondition Greater(std::string name, float threshold) { return {Mode::Greater, std::move(name), threshold}; }
    static AnimatorCondition Less(std::string name, float threshold) { return {Mode::Less, std::move(name), threshold}; }

    AnimatorParameterType parameterType() const {
        switch (mode) {
            case Mode::Trigger: return AnimatorParameterType::Trigger;
            case Mode::IsTrue:
            case Mode::IsFalse: return AnimatorParameterType::Bool;
            default: return AnimatorParameterType::Float;
        }
    }
    // With the parameter's value (triggers and booleans as 0 or 1).
    bool Holds(float value) const {
        switch (mode) {
            case Mode::Trigger:
            case Mode::IsTrue: return value != 0;
            case Mode::IsFalse: return value == 0;
            case Mode::Greater: return value > threshold;
            case Mode::Less: return value < threshold;
        }
        return false;
    }
};

}  // namespace Orvane::Platform
