#pragma once

#include <array>
#include <vector>

#include "core/Game.h"
#include "core/NQBehaviour.h"
#include "dice/TransformData.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/time/Scheduler.h"

namespace Orvane {

namespace Platform {
class Animator;
class Sprite;
class Transform;
}  // namespace Platform

class Clock;
class Dice;
class DiceDataAsset;
class Dicer;

// How a die arrived in a hand's stack.
enum class DiceFeedbackType : int { DEFAULT = 0, BONUS = 1 };

// Holds a dicer's dice of one kind, throws them and fetches new ones on its clock. The player's hand stacks up to
// DICE_STACK_MAX dice thrown together; any other hand holds one die.
class Hand : public NQBehaviour {
public:
    Hand() = default;
    Hand(const Hand& other);

    static constexpr int DICE_STACK_MAX = 2;
    static constexpr float FETCH_COOLDOWN = 5.0f;
    static constexpr std::array<float, 3> RANDOM_ROT = {90.0f, -90.0f, 180.0f};
    static constexpr float FREEZE_TIME = 1.0f;
    static constexpr float FETCH_DELAY = 0.25f;
    static constexpr float THROW_DELAY = 0.25f;
    static constexpr float PLAYER_THROW_DELAY = 0.15f;
    static constexpr Platform::Vector3 AB_THROW_FORCE = {0, 400, 600};

    Platform::Event<Dice*, DiceFeedbackType> OnAddDiceStack;
    Platform::Event<> OnClearStack;
    // Raised by the aimed throws.
    Platform::Event<> OnThrow;

    Dice* ReserveDice() const { return _reserveDice.Get(); }
    // Scene wiring: the hidden die the hand copies, placed where the held die goes.
    void SetReserveDice(Dice* dice);
    Dice* DiceHeld() const { return _holdDice.Get(); }
    Dice* BonusDiceHeld() const { return _holdBonusDice.Get(); }
    int NbDicesStacked() const { return _nbDicesStacked; }
    float ClockTimeRemaining() const;
    float FetchCooldown() const { return _currentFetch_cooldown; }
    bool HasBonusDiceReward() const { return _reserveBonusDice.IsLive(); }
    bool IsBonusDiceTraveling() const { return _isBonusDiceTraveling; }
    void SetIsBonusDiceTraveling(bool value) { _isBonusDiceTraveling = value; }

    // Untargeted throw ahead of the dicer, offset sideways along world x; only while playing.
    void ThrowDice(float XOffset = 0);
    // The player's aimed throw.
    void ThrowDicePreview(const Platform::Vector3& force);
    void ThrowDicePreviewAB();

    void FetchNewDice();
    // The new die, or none when the stack is full.
    Dice* AddDice(DiceFeedbackType feedbackType = DiceFeedbackType::DEFAULT);
    Platform::Vector3 GetNextDicePosition() const;
    void GenerateDiceBonus();
    // Installs the bonus die with these faces, or removes it when `data` is none.
    void SetDiceBonus(DiceDataAsset* data);

    void CopyDice(const Hand& hand);
    void UpdateDice(const std::vector<Platform::Sprite*>& sprites);
    // `nb` (the face count) is not needed by the hand.
    void ChangeDice(Dice* newDicePrefab, int nb);
    Dice* GenerateDice();
    void ClearDiceStack();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool IsPlayerHand() const;
    Dice* InstanciateDice();
    Platform::Vector3 StackPosition(int index) const;
    void ThrowStack(const Platform::Vector3& dir);
    void ThrowStackPreview(const Platform::Vector3& force);
    void ThrowAimed(const Platform::Vector3& force, float delay, bool alongCharacter);
    void FreezeCooldown();
    void OnClockTick();
    void OnStateChange(Game::States state);
    void PlayArrivalFeedback(Dice* dice, DiceFeedbackType feedbackType);
    void Trigger(const char* name);
    void Schedule(float delay, std::function<void()> step);
    void CancelPending();

    Platform::Ref<Dice> _reserveDice;
    Platform::Ref<Dice> _reserveBonusDice;
    Platform::Ref<Dice> _holdDice;
    Platform::Ref<Dice> _holdBonusDice;
    TransformData _diceTransform;
    Platform::Ref<Platform::Transform> _diceParent;
    Platform::Ref<Platform::Animator> _animator;
    Platform::Ref<Dicer> _dicer;
    float _currentFetch_cooldown = FETCH_COOLDOWN;
    Platform::Ref<Clock> _clock;
    std::array<Platform::Ref<Dice>, DICE_STACK_MAX> _arrDices;
    int _nbDicesStacked = 0;
    float _spaceBetweenDices = 0.7f;
    int _nbNaturallyGeneratedDices = 0;
    bool _isBonusDiceTraveling = false;
    // A copy of a hand has nothing pending: delayed steps belong to the hand that scheduled them.
    struct PendingSteps {
        PendingSteps() = default;
        PendingSteps(const PendingSteps&) {}
        PendingSteps& operator=(const PendingSteps&) { return *this; }
        std::vector<Platform::TimerHandle> handles;
    };
    PendingSteps _pending;
};

}  // namespace Orvane
