#include "dice/Character.h"

#include "combat/MonsterDice.h"
#include "dice/DiceDataAsset.h"
#include "dice/Hand.h"

namespace Orvane {

Character::Character(const Character& other) = default;

void Character::SetPrefabs(int nbFaces, Dice* monster, Dice* buff) {
    const auto assign = [&](Platform::Ref<Dice>& monsterSlot, Platform::Ref<Dice>& buffSlot) {
        monsterSlot = monster;
        buffSlot = buff;
    };
    switch (nbFaces) {
        case 2: assign(_prefabD2Monster, _prefabD2Buff); break;
        case 4: assign(_prefabD4Monster, _prefabD4Buff); break;
        case 6: assign(_prefabD6Monster, _prefabD6Buff); break;
        case 8: assign(_prefabD8Monster, _prefabD8Buff); break;
        case 10: assign(_prefabD10Monster, _prefabD10Buff); break;
        case 12: assign(_prefabD12Monster, _prefabD12Buff); break;
        default: break;
    }
}

void Character::Awake() {
    Dicer::Awake();
    if (GAME) GAME->onStateChange().Add(this, &Character::OnStateChange);
    _rotation = transform()->rotation();
    if (_dummy) _dummy->OnDeath.Add(this, &Character::Die);
}

void Character::Start() { ChangeDice(_prefabD6Monster.Get(), _prefabD6Buff.Get(), 6); }

void Character::OnDestroy() {
    Dicer::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &Character::OnStateChange);
}

void Character::EvolvePair(const Platform::Ref<Dice>& monster, const Platform::Ref<Dice>& buff) {
    if (monster) monster->Evolve();
    if (buff) buff->Evolve();
}

Dice* Character::GetPrefabDiceMonster(int nbFaces) const {
    switch (nbFaces) {
        case 2: return _prefabD2Monster.Get();
        case 4: return _prefabD4Monster.Get();
        case 6: return _prefabD6Monster.Get();
        case 8: return _prefabD8Monster.Get();
        default: return nullptr;
    }
}

void Character::SetBonusDiceMonster(DiceDataAsset* nextData, int persistance) {
    _nextBonusMonsterDice = nextData;
    _bonusPersistance = persistance;
    if (LeftHand() != nullptr) LeftHand()->SetDiceBonus(nextData);
}

void Character::SetDiceHeldData(DiceDataAsset* data) {
    if (MonsterDice* held = MonsterDiceHeld()) held->SetDiceData(data);
}

void Character::Die() {
    if (GAME) GAME->Lose();
}

void Character::OnStateChange(Game::States state) {
    switch (state) {
        case Game::States::Playing:
        case Game::States::None: return;
        case Game::States::Home:
            transform()->SetRotation(_rotation);
            hp = maxHp();
            if (_dummy) _dummy->hp = _dummy->maxHp();
            if (LeftHand() != nullptr) LeftHand()->SetDiceBonus(_nextBonusMonsterDice.Get());
            return;
        case Game::States::Win:
        case Game::States::Lose:
            if (--_bonusPersistance <= 0) _nextBonusMonsterDice.Reset();
            return;
    }
}

}  // namespace Orvane
