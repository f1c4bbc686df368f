#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "combat/ADamageable.h"
#include "dice/Hand.h"
#include "platform/events/Event.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Sprite;
}

class Dice;
class MonsterData;
class MonsterDice;

// One side of a fight: it can be hurt and killed, and throws monster dice with its left hand and buff dice with its
// right hand.
class Dicer : public ADamageable {
public:
    // The side's decoy, which enemy monsters may target.
    Platform::Ref<Dicer> _dummy;

    Platform::Event<> OnDeath;
    // Raised when a hit takes hit points away (the scene binds the flash and the camera's shake to it).
    Platform::Event<> OnDamaged;

    // The physics pass-through group of what `dicer` owns: a side's thrown dice fly through its own figures. 0 (collide
    // with everything) for none.
    static int PassThroughGroupOf(const Dicer* dicer);

    Hand* LeftHand() const { return _leftHand.Get(); }
    Hand* RightHand() const { return _rightHand.Get(); }
    void SetLeftHand(Hand* hand);
    void SetRightHand(Hand* hand);

    const Platform::Color& Color() const { return _color; }
    void SetColor(const Platform::Color& color) { _color = color; }

    int FacesNumber() const { return _facesNumber; }
    void SetFacesNumber(int value) { _facesNumber = value; }

    // Dice of an evolved dicer are evolved as they are made.
    bool IsEvolved() const { return _isEvolved; }
    void SetIsEvolved(bool value) { _isEvolved = value; }

    // The left hand's reserve or held die when it is a monster die, else none.
    MonsterDice* MonsterDiceReserve() const;
    MonsterDice* MonsterDiceHeld() const;

    void ThrowMonsterDice();
    void ThrowBuffDice();
    // Invoked by name on the opponent's timers; each throws ahead with a random sideways offset in [-1, 1].
    void ThrowMonsterDiceRandom();
    void ThrowBuffDiceRandom();

    void CopyDice(const Dicer& dicer);
    void CopyRightHand(const Dicer& dicer);

    // TData is the catalog record type of the faces: MonsterData repaints the monster die, anything else the buff
    // die.
    template <class TData>
    void UpdateDice(const std::vector<Platform::Sprite*>& sprites) {
        UpdateDice(std::is_same_v<TData, MonsterData>, sprites);
    }
    void UpdateDice(bool monsterData, const std::vector<Platform::Sprite*>& sprites);

    void TakeDamage(float damage) override;
    // Hit points to zero, the "Defeat" animation with the throw timers stopped and the hands hidden, then OnDeath.
    void Die() override;

    bool CallMethod(std::string_view name) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    // Both hands take new copies of the given templates; `nb` is the new face count.
    virtual void ChangeDice(Dice* monsterDice, Dice* buffDice, int nb);

private:
    Platform::Ref<Hand> _leftHand;
    Platform::Ref<Hand> _rightHand;
    Platform::Color _color = Platform::Color::white();
    int _facesNumber = 6;
    bool _isEvolved = false;
};

}  // namespace Orvane
