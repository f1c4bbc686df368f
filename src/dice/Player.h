#pragma once

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The player's seat in the scene; the scene services find it through the registry. Its character is how every other
// part tells the player's side from the opponent's. A touch that starts on a held die aims and throws it; any other
// touch turns the character, except one that starts where a hand's die shows while that die is away: that is a throw
// tried too early, and turning the view would lose the arena.
class Player : public NQBehaviour {
public:
    static constexpr float MIN_PITCH = 345;  // -15 degrees: from the camera's seat the arena stays in view
    static constexpr float MAX_PITCH = 40;
    static constexpr float ROTATE_SPEED = 0.1f;
    static constexpr float EMPTY_SLOT_REACH = 150;  // reference pixels around an empty hand's place that do nothing

    // Whether the rotation gestures act.
    bool isControlled = true;
    // The die the current touch started on, or none.
    Platform::Ref<Dice> preparedDice;
    // The first Character below the player, found on creation (before the hands and dice test it).
    Platform::Ref<Character> character;

    // Screen pixels per pixel of the 1248 x 2688 reference canvas.
    static float ScreenScale();
    // The throw force of a touch: the components a die's aimed throw applies along the camera's right, world up and
    // the camera's forward, from the drag measured in reference pixels, so that a gesture throws the same in a
    // window of any size.
    static Platform::Vector3 ThrowForce(const Platform::PanGestureRecognizer& pan);
    // The same from the drag itself (current minus start position, in reference pixels).
    static Platform::Vector3 ThrowForce(Platform::Vector2 drag);

    void SetControl(Platform::PanGestureRecognizer& pan);
    void SwipeAim(Platform::PanGestureRecognizer& pan);
    void SwipeRotate(Platform::PanGestureRecognizer& pan);
    void Throw(Platform::PanGestureRecognizer& pan);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStateChange(Game::States state);
    void Unsubscribe();
    Dice* HeldDiceUnder(const Platform::Vector2& screenPoint) const;
    bool OnAnEmptyHand(const Platform::Vector2& screenPoint) const;
};

}  // namespace Orvane
