/*
 * Flies a reward die to a hand in two stages, each started by the end of the one before. Init
 * marks the hand as having a bonus die on its way and schedules MoveUp; MoveUp's completion calls
 * MoveToHand, and the end of that flight calls AddToHand, which adds the die, clears the mark and
 * destroys this object. The tweens are targeted at this component, so one Kill(this) stops them
 * all. A change of the game to Home cuts the flight short and clears the mark too.
 */
#include "combat/DiceOnKillBonus.h"

#include <memory>

#include "dice/Character.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tweens.h"

namespace Orvane {

using Platform::Vector3;

namespace {
constexpr float SCALE = 0.6f;
// A turn of 360 degrees ends where it began, so the rotations ask for FastBeyond360 to make the
// full circle.
const Vector3 FULL_TURN = {0, 360, 0};

Platform::Tween MoveAxis(Platform::Transform* transform, int axis, float end, float duration) {
    switch (axis) {
        case 0: return Platform::Tweens::MoveX(transform, end, duration);
        case 1: return Platform::Tweens::MoveY(transform, end, duration);
        default: return Platform::Tweens::MoveZ(transform, end, duration);
    }
}
}  // namespace

void DiceOnKillBonus::Awake() {
    NQBehaviour::Awake();
    if (GAME) GAME->onStateChange().Add(this, &DiceOnKillBonus::OnStateChange);
}

void DiceOnKillBonus::OnDestroy() {
    NQBehaviour::OnDestroy();
    // Undoes the subscription made in Awake, so the game does not keep a handler for a destroyed
    // component.
    if (GAME) GAME->onStateChange().Remove(this, &DiceOnKillBonus::OnStateChange);
}

void DiceOnKillBonus::Init(Hand* targetedHand) {
    if (targetedHand == nullptr) return;
    Platform::Log::Info("combat", "Init BonusDice, targeting : " + targetedHand->gameObject()->name());
    _targetedHand = targetedHand;
    transform()->SetLocalScale(transform()->localScale() * SCALE);
    // Stays set for the whole flight; AddToHand or OnStateChange clears it.
    targetedHand->SetIsBonusDiceTraveling(true);
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    if (scheduler == nullptr) return;
    bool waited = false;
    // The lambda keeps `waited` between its runs: the first run waits for the end of the frame,
    // the second starts the rise and finishes the routine.
    scheduler->StartRoutine(*this, [this, waited]() mutable {
        if (waited) {
            MoveUp();
            return Platform::Wait::Done();
        }
        waited = true;
        return Platform::Wait::EndOfFrame();
    });
}

Platform::Tween& DiceOnKillBonus::Own(Platform::Tween&& tween) {
    // The die stripped off this object stops every tween on the transform when it is destroyed, which may be after
    // the flight has begun: the flight's tweens are found by this component instead.
    return tween.SetTarget(this);
}

void DiceOnKillBonus::MoveUp() {
    // The turn takes half the rise: 0.45 of the 0.9 seconds.
    Own(Platform::Tweens::Rotate(transform(), FULL_TURN, _timeToMoveUp * 0.5f, Platform::RotateMode::FastBeyond360));
    // The callback holds a Ref instead of `this`, as the component may be gone when the tween
    // completes.
    Platform::Ref<DiceOnKillBonus> self = this;
    Own(Platform::Tweens::Move(transform(), transform()->position() + Vector3(0, _moveUpOffset, 0), _timeToMoveUp))
        .OnComplete([self] {
            if (DiceOnKillBonus* bonus = self.Get()) bonus->MoveToHand();
        });
}

void DiceOnKillBonus::MoveToHand() {
    // Stops whatever is left of the rise, so that it does not compete with the new tweens for the
    // same transform.
    Platform::Tweens::Kill(this);
    if (!_targetedHand) {
        Platform::Object::Destroy(gameObject());
        return;
    }
    Own(Platform::Tweens::Rotate(transform(), FULL_TURN, _timeToReachTargetedPos, Platform::RotateMode::FastBeyond360));
    Platform::Ref<DiceOnKillBonus> self = this;
    const float half = _timeToReachTargetedPos * 0.5f;
    // Of the three axes only x reports the arrival, so AddToHand runs once per flight.
    SlotLeg(0, 0, _timeToReachTargetedPos).OnComplete([self] {
        if (DiceOnKillBonus* bonus = self.Get()) bonus->AddToHand();
    });
    // The height goes in two halves: 0.5 seconds to a point 2 above the slot, then 0.5 seconds
    // down into it, while x and z take the full second. This gives the flight its arc.
    SlotLeg(1, _targetOffsetY, half).OnComplete([self, half] {
        if (DiceOnKillBonus* bonus = self.Get()) bonus->SlotLeg(1, 0, half);
    });
    SlotLeg(2, 0, _timeToReachTargetedPos);
}

Platform::Tween DiceOnKillBonus::SlotLeg(int axis, float offsetY, float duration) {
    // Without a hand the leg ends at the current coordinate, so the die stays put on that axis.
    const float end =
        _targetedHand ? _targetedHand->GetNextDicePosition()[axis] + offsetY : transform()->position()[axis];
    Platform::Tween leg = Own(MoveAxis(transform(), axis, end, duration));
    leg.SetEase(Platform::Ease::InOutQuint);
    // Weak, so that the leg's own callback does not keep the leg alive.
    std::weak_ptr<Platform::Detail::TweenCore> core = leg.core();
    Platform::Ref<Hand> hand = _targetedHand;
    leg.OnUpdate([core, hand, axis, offsetY] {
        std::shared_ptr<Platform::Detail::TweenCore> live = core.lock();
        Hand* target = hand.Get();
        // Once the hand is gone the leg keeps its last end value and runs out.
        if (live == nullptr || target == nullptr) return;
        Platform::Tween(live).ChangeEndValue(target->GetNextDicePosition()[axis] + offsetY);
    });
    return leg;
}

void DiceOnKillBonus::AddToHand() {
    if (Hand* hand = _targetedHand.Get()) {
        hand->AddDice(DiceFeedbackType::BONUS);
        hand->SetIsBonusDiceTraveling(false);
    }
    const Player* player = PLAYER.Get();
    const Character* character = player != nullptr ? player->character.Get() : nullptr;
    Hand* leftHand = character != nullptr ? character->LeftHand() : nullptr;
    // The reward die waits one slot past the stack, which has just grown.
    if (leftHand != nullptr && leftHand->HasBonusDiceReward()) leftHand->GenerateDiceBonus();
    Platform::Object::Destroy(gameObject());
}

void DiceOnKillBonus::OnStateChange(Game::States state) {
    if (state != Game::States::Home) return;
    if (Hand* hand = _targetedHand.Get()) hand->SetIsBonusDiceTraveling(false);
    // A leg completing later in this frame must not add to the fresh stack.
    Platform::Tweens::Kill(this);
    Platform::Object::Destroy(gameObject());
}

}  // namespace Orvane
