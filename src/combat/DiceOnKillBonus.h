#pragma once

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Tween;
}

class Hand;

// The visual of a kill reward: it rises, flies into the hand's next stack slot (following it while it moves), and
// there has the hand make a bonus die of its own. Added at run time.
class DiceOnKillBonus : public NQBehaviour {
public:
    void Init(Hand* targetedHand);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Tween& Own(Platform::Tween&& tween);
    void MoveUp();
    void MoveToHand();
    // Moves one coordinate (0 x, 1 y, 2 z) to the slot's, raised by `offsetY`, re-aimed at every update.
    Platform::Tween SlotLeg(int axis, float offsetY, float duration);
    void AddToHand();
    void OnStateChange(Game::States state);

    Platform::Ref<Hand> _targetedHand;
    float _timeToMoveUp = 0.9f;
    float _moveUpOffset = 3;
    float _timeToReachTargetedPos = 1;
    float _targetOffsetY = 2;
};

}  // namespace Orvane
