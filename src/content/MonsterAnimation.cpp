/*
 * Builds the animator controllers that move a monster's pivots through standing, walking and
 * striking. Controller turns a cooldown into a swing length, looks that length up in a static
 * cache and calls Make on a miss. Make then puts together the idle, walk and attack clips and the
 * transitions between them; of the three clips, only the attack depends on the swing length.
 * Curves find their pivots by path, so renaming a pivot in the model means changing the strings
 * here too.
 */
#include "content/MonsterAnimation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/anim/AnimationClip.h"

namespace Orvane::Content {

using Platform::AnimatedProperty;
using Platform::AnimationClip;
using Platform::AnimatorCondition;
using Platform::Keyframe;
using Platform::Vector3;

namespace {

// In degrees about z. The left wing takes the negative value and the right wing the positive one,
// so the two mirror each other.
constexpr float WING_REST = 20;
// A swing shorter than a few frames would skip its impact frame.
constexpr float MIN_SWING = 0.1f;

// Every pivot back to its rest pose, so a clip that leaves a limb mid-swing does not leave it there.
void AddRestPose(AnimationClip& clip, float time) {
    for (const char* path : {"Model/LegL", "Model/LegR", "Model/LegBL", "Model/LegBR", "Model/ArmL", "Model/ArmR"})
        clip.AddCurve(path, AnimatedProperty::LocalEulerAngles, {{time, {0, 0, 0}}});
    clip.AddCurve("Model/WingL", AnimatedProperty::LocalEulerAngles, {{time, {0, 0, -WING_REST}}});
    clip.AddCurve("Model/WingR", AnimatedProperty::LocalEulerAngles, {{time, {0, 0, WING_REST}}});
}

std::shared_ptr<AnimationClip> Idle() {
    auto clip = std::make_shared<AnimationClip>("Idle", 1.2f, true);
    clip->AddCurve("Model", AnimatedProperty::LocalPosition,
                   {{0, {0, 0, 0}}, {0.6f, {0, 0.03f, 0}}, {1.2f, {0, 0, 0}}});
    clip->AddCurve("Model", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}});
    // Idle itself moves only the body, so the limbs and wings get their keys from here. Walk needs
    // no such call because it has a curve for each of these pivots.
    AddRestPose(*clip, 0);
    return clip;
}

std::shared_ptr<AnimationClip> Walk() {
    constexpr float length = 0.6f;
    auto clip = std::make_shared<AnimationClip>("Walk", length, true);
    // The first and last keys are equal, so the loop restarts without a jump. A negative amplitude
    // gives the same swing half a cycle later.
    const auto swing = [&](float amplitude) {
        return std::vector<Keyframe>{{0, {amplitude, 0, 0}},
                                     {length / 2, {-amplitude, 0, 0}},
                                     {length, {amplitude, 0, 0}}};
    };
    // Diagonal legs move together: LegL and LegBR start at 28 degrees while LegR and LegBL start
    // at -28. Each arm swings against the front leg on its own side.
    clip->AddCurve("Model/LegL", AnimatedProperty::LocalEulerAngles, swing(28));
    clip->AddCurve("Model/LegR", AnimatedProperty::LocalEulerAngles, swing(-28));
    clip->AddCurve("Model/LegBL", AnimatedProperty::LocalEulerAngles, swing(-28));
    clip->AddCurve("Model/LegBR", AnimatedProperty::LocalEulerAngles, swing(28));
    clip->AddCurve("Model/ArmL", AnimatedProperty::LocalEulerAngles, swing(-22));
    clip->AddCurve("Model/ArmR", AnimatedProperty::LocalEulerAngles, swing(22));
    clip->AddCurve("Model/WingL", AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, -WING_REST}}, {length / 2, {0, 0, -WING_REST - 30}}, {length, {0, 0, -WING_REST}}});
    clip->AddCurve("Model/WingR", AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, WING_REST}}, {length / 2, {0, 0, WING_REST + 30}}, {length, {0, 0, WING_REST}}});
    // The body rises twice per loop, at 0.15 and 0.45 seconds, which is when the legs pass through
    // the middle of their swing.
    clip->AddCurve("Model", AnimatedProperty::LocalPosition,
                   {{0, {0, 0, 0}}, {length / 4, {0, 0.06f, 0}}, {length / 2, {0, 0, 0}},
                    {length * 3 / 4, {0, 0.06f, 0}}, {length, {0, 0, 0}}});
    clip->AddCurve("Model", AnimatedProperty::LocalEulerAngles, {{0, {0, 0, 0}}});
    return clip;
}

std::shared_ptr<AnimationClip> Attack(float length) {
    // Stretches the inner key times with the clip. A swing of 0.25 seconds gives a scale of 0.5,
    // so the wind-up ends at 0.075 and the impact falls at 0.14.
    const float scale = length / MonsterAnimation::ATTACK_LENGTH;
    const float windUp = 0.15f * scale;
    const float impact = MonsterAnimation::IMPACT_TIME * scale;
    auto clip = std::make_shared<AnimationClip>("Attack", length, false);
    // Wind up leaning back, lunge forward at the impact, recover.
    clip->AddCurve("Model", AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, 0}}, {windUp, {-12, 0, 0}}, {impact, {18, 0, 0}}, {length, {0, 0, 0}}});
    clip->AddCurve("Model", AnimatedProperty::LocalPosition,
                   {{0, {0, 0, 0}}, {windUp, {0, 0, -0.1f}}, {impact, {0, 0, 0.35f}}, {length, {0, 0, 0}}});
    const std::vector<Keyframe> arm{
        {0, {0, 0, 0}}, {windUp, {-140, 0, 0}}, {impact, {-30, 0, 0}}, {length, {0, 0, 0}}};
    clip->AddCurve("Model/ArmL", AnimatedProperty::LocalEulerAngles, arm);
    clip->AddCurve("Model/ArmR", AnimatedProperty::LocalEulerAngles, arm);
    // Uses the same time as the lunge keys, so the blow lands when the body is furthest forward.
    clip->AddEvent(impact, "HitTarget");
    return clip;
}

std::shared_ptr<const Platform::AnimatorController> Make(float swing) {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Idle", Idle());
    controller->AddState("Walk", Walk());
    controller->AddState("Attack", Attack(swing));
    controller->AddParameter("walk", Platform::AnimatorParameterType::Bool);
    controller->AddParameter("attack", Platform::AnimatorParameterType::Trigger);
    controller->AddTransition("Idle", "Walk", {AnimatorCondition::IsTrue("walk")});
    controller->AddTransition("Walk", "Idle", {AnimatorCondition::IsFalse("walk")});
    // Starting from any state lets a standing or a walking monster strike without a transition of
    // its own for each case.
    controller->AddTransition(Platform::AnimatorController::ANY_STATE_NAME, "Attack",
                              {AnimatorCondition::Trigger("attack")});
    controller->AddExitTransition("Attack");
    return controller;
}

}  // namespace

// A cooldown of 2 gives 0.5, one of 0.3337 gives 0.334, and one of 0.05 is raised to 0.1.
float MonsterAnimation::SwingLength(float cooldown) {
    // Swings are told apart to the millisecond, so a roster shares a handful of controllers.
    const float swing = std::round(std::min(cooldown, ATTACK_LENGTH) * 1000) / 1000;
    return std::max(swing, MIN_SWING);
}

std::shared_ptr<const Platform::AnimatorController> MonsterAnimation::Controller(float cooldown) {
    // Built while the content loads, on the main thread, like every other resource.
    static std::map<float, std::shared_ptr<const Platform::AnimatorController>> controllers;
    const float swing = SwingLength(cooldown);
    // For a new swing, operator[] inserts a null pointer, and the reference lets the next line
    // fill that same entry. Keys are compared as exact floats, which works because SwingLength has
    // already rounded them.
    std::shared_ptr<const Platform::AnimatorController>& controller = controllers[swing];
    if (!controller) controller = Make(swing);
    return controller;
}

}  // namespace Orvane::Content
