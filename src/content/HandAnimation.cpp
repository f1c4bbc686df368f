#include "content/HandAnimation.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"

namespace Orvane::Content {

using Platform::AnimatedProperty;
using Platform::AnimationClip;
using Platform::AnimatorCondition;
using Platform::Vector3;

namespace {

// The grip's rest pose, where every clip but the defeat ends, so the resting state (which holds the pose) is still.
void AddRest(AnimationClip& clip, float time) {
    clip.AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalEulerAngles, {{time, {0, 0, 0}}});
    clip.AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalScale, {{time, {1, 1, 1}}});
}

std::shared_ptr<AnimationClip> Idle() {
    auto clip = std::make_shared<AnimationClip>("Idle", 1, true);
    AddRest(*clip, 0);
    return clip;
}

// Cocked back, then snapped forward as the die leaves (0.15 s to 0.25 s after the trigger), and back.
std::shared_ptr<AnimationClip> Throw() {
    constexpr float length = HandAnimation::THROW_LENGTH;
    auto clip = std::make_shared<AnimationClip>("Throw", length, false);
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, 0}}, {0.08f, {-20, 0, 0}}, {0.18f, {25, 0, 0}}, {length, {0, 0, 0}}});
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalScale, {{0, {1, 1, 1}}});
    return clip;
}

// A dip to pick the next die up; the die appears at 0.25 s, as the grip comes back up.
std::shared_ptr<AnimationClip> Fetch() {
    constexpr float length = HandAnimation::FETCH_LENGTH;
    auto clip = std::make_shared<AnimationClip>("Fetch", length, false);
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, 0}}, {0.15f, {30, 0, 0}}, {length, {0, 0, 0}}});
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalScale,
                   {{0, {1, 1, 1}}, {0.15f, {0.85f, 0.85f, 0.85f}}, {length, {1, 1, 1}}});
    return clip;
}

// Drooping and shrinking away; it stays so, a dicer does not get up again.
std::shared_ptr<AnimationClip> Defeat() {
    constexpr float length = HandAnimation::DEFEAT_LENGTH;
    auto clip = std::make_shared<AnimationClip>("Defeat", length, false);
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalEulerAngles,
                   {{0, {0, 0, 0}}, {length, {70, 0, 15}}});
    clip->AddCurve(HandAnimation::GRIP, AnimatedProperty::LocalScale,
                   {{0, {1, 1, 1}}, {length, {0.2f, 0.2f, 0.2f}}});
    return clip;
}

std::shared_ptr<const Platform::AnimatorController> Make() {
    auto controller = std::make_shared<Platform::AnimatorController>();
    controller->AddState("Idle", Idle());
    controller->AddState("Throw", Throw());
    controller->AddState("Fetch", Fetch());
    controller->AddState("Defeat", Defeat());
    constexpr std::string_view any = Platform::AnimatorController::ANY_STATE_NAME;
    controller->AddTransition(any, "Defeat", {AnimatorCondition::Trigger("Defeat")});
    controller->AddTransition(any, "Throw", {AnimatorCondition::Trigger("Throw")});
    controller->AddTransition(any, "Fetch", {AnimatorCondition::Trigger("Fetch")});
    controller->AddExitTransition("Throw");
    controller->AddExitTransition("Fetch");
    return controller;
}

}  // namespace

std::shared_ptr<const Platform::AnimatorController> HandAnimation::Controller() {
    static const std::shared_ptr<const Platform::AnimatorController> controller = Make();
    return controller;
}

Platform::GameObject& HandAnimation::Rig(Platform::GameObject& hand, const Vector3& gripPosition) {
    hand.AddComponent<Platform::Animator>()->SetController(Controller());
    Platform::GameObject* grip = Platform::GameObject::Create(GRIP, hand.transform());
    grip->transform()->SetPosition(gripPosition);
    return *grip;
}

}  // namespace Orvane::Content
