#pragma once

#include "core/Game.h"
#include "dice/Dicer.h"
#include "platform/math/Quaternion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class DiceDataAsset;
class Monster;

// The player's dicer: the die templates of every type, the bonus monster die that lasts a few games, and the decoy
// whose death loses the game.
class Character : public Dicer {
public:
    // Where the bonus die and the games it has left are kept between launches.
    static constexpr const char* BONUS_DICE_KEY = "BonusDiceData";
    static constexpr const char* BONUS_PERSISTANCE_KEY = "BonusDicePersistance";

    Character() = default;
    Character(const Character& other);

    // Scene wiring: the monster and buff template of the die type with `nbFaces` faces (2, 4, 6, 8, 10 or 12).
    void SetPrefabs(int nbFaces, Dice* monster, Dice* buff);

    DiceDataAsset* BonusDiceData() const { return _nextBonusMonsterDice.Get(); }
    bool HasBonusRunning() const { return _nextBonusMonsterDice.IsLive(); }
    Dice* PrefabD6Monster() const { return _prefabD6Monster.Get(); }
    int BonusPersistance() const { return _bonusPersistance; }

    void ChangeDice2() { ChangeDice(_prefabD2Monster.Get(), _prefabD2Buff.Get(), 2); }
    void ChangeDice4() { ChangeDice(_prefabD4Monster.Get(), _prefabD4Buff.Get(), 4); }
    void ChangeDice6() { ChangeDice(_prefabD6Monster.Get(), _prefabD6Buff.Get(), 6); }
    void ChangeDice8() { ChangeDice(_prefabD8Monster.Get(), _prefabD8Buff.Get(), 8); }
    void ChangeDice10() { ChangeDice(_prefabD10Monster.Get(), _prefabD10Buff.Get(), 10); }
    void ChangeDice12() { ChangeDice(_prefabD12Monster.Get(), _prefabD12Buff.Get(), 12); }

    // Evolving a template evolves every die later copied from it.
    void EvolveDice2() { EvolvePair(_prefabD2Monster, _prefabD2Buff); }
    void EvolveDice4() { EvolvePair(_prefabD4Monster, _prefabD4Buff); }
    void EvolveDice6() { EvolvePair(_prefabD6Monster, _prefabD6Buff); }
    void EvolveDice8() { EvolvePair(_prefabD8Monster, _prefabD8Buff); }

    // The monster template for 2, 4, 6 or 8 faces; none for any other count.
    Dice* GetPrefabDiceMonster(int nbFaces) const;

    void SetBonusDiceMonster(DiceDataAsset* nextData, int persistance);
    void SetDiceHeldData(DiceDataAsset* data);

    // Only asks the game to lose.
    void Die() override;

    // Scene wiring: the effect shown on a kill-reward die.
    void SetVfxDiceBonus(Platform::GameObject* vfx) { _vfxDiceBonus = vfx; }
    // Called for every monster death, of either side: an enemy's gives a reward die while the left stack is short.
    void OnMonsterDeath(Monster* monster);
    // Sends a copy of the monster die, stripped to a visual, from the monster into the left hand.
    void GenerateBonusDiceOnMonsterDeath(Monster* monster);

protected:
    // The customization screen follows the new die type.
    void ChangeDice(Dice* monsterDice, Dice* buffDice, int nb) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void EvolvePair(const Platform::Ref<Dice>& monster, const Platform::Ref<Dice>& buff);
    void OnStateChange(Game::States state);
    void SaveBonus() const;
    void RestoreBonus();

    Platform::Ref<Dice> _prefabD2Monster;
    Platform::Ref<Dice> _prefabD2Buff;
    Platform::Ref<Dice> _prefabD4Monster;
    Platform::Ref<Dice> _prefabD4Buff;
    Platform::Ref<Dice> _prefabD6Monster;
    Platform::Ref<Dice> _prefabD6Buff;
    Platform::Ref<Dice> _prefabD8Monster;
    Platform::Ref<Dice> _prefabD8Buff;
    Platform::Ref<Dice> _prefabD10Monster;
    Platform::Ref<Dice> _prefabD10Buff;
    Platform::Ref<Dice> _prefabD12Monster;
    Platform::Ref<Dice> _prefabD12Buff;
    Platform::Ref<Platform::GameObject> _vfxDiceBonus;
    Platform::Quaternion _rotation;
    Platform::Ref<DiceDataAsset> _nextBonusMonsterDice;
    int _bonusPersistance = 0;
};

}  // namespace Orvane
