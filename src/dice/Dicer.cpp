/*
 * Keeps one fighter listed in its scene's FighterRegistry from Awake to OnDestroy and passes its
 * throw, copy and repaint requests on to its two hands. A request for a hand that isn't set is
 * dropped. Damage goes through ADamageable, with events raised on top for hits and death. Timers
 * reach the throws by name through CallMethod.
 */
#include "dice/Dicer.h"

#include "combat/FighterRegistry.h"
#include "combat/MonsterDice.h"
#include "dice/Hand.h"
#include "dice/Player.h"
#include "platform/anim/Animator.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"

namespace Orvane {

// The player's own character gives 1; another dicer gives 2, also while there is no player at all.
int Dicer::PassThroughGroupOf(const Dicer* dicer) {
    if (dicer == nullptr) return 0;
    const Player* player = PLAYER.Get();
    return player != nullptr && player->character.Get() == dicer ? 1 : 2;
}

void Dicer::Awake() {
    ADamageable::Awake();
    FighterRegistry::Of(*gameObject()->scene()).Add(*this);
}

void Dicer::OnDestroy() {
    ADamageable::OnDestroy();
    if (FighterRegistry* fighters = FighterRegistry::Find(*this)) fighters->Remove(*this);
}

void Dicer::SetLeftHand(Hand* hand) { _leftHand = hand; }

void Dicer::SetRightHand(Hand* hand) { _rightHand = hand; }

MonsterDice* Dicer::MonsterDiceReserve() const {
    // The cast gives null for a die of another kind, so a null result doesn't mean the hand is
    // empty.
    return _leftHand ? dynamic_cast<MonsterDice*>(_leftHand->ReserveDice()) : nullptr;
}

MonsterDice* Dicer::MonsterDiceHeld() const {
    return _leftHand ? dynamic_cast<MonsterDice*>(_leftHand->DiceHeld()) : nullptr;
}

void Dicer::ThrowMonsterDice() {
    if (_leftHand) _leftHand->ThrowDicePreviewAB();
}

void Dicer::ThrowBuffDice() {
    if (_rightHand) _rightHand->ThrowDicePreviewAB();
}

void Dicer::ThrowMonsterDiceRandom() {
    if (_leftHand) _leftHand->ThrowDice(Platform::Random::Range(-1.0f, 1.0f));
}

void Dicer::ThrowBuffDiceRandom() {
    if (_rightHand) _rightHand->ThrowDice(Platform::Random::Range(-1.0f, 1.0f));
}

void Dicer::CopyDice(const Dicer& dicer) {
    if (_leftHand && dicer._leftHand) _leftHand->CopyDice(*dicer._leftHand);
    CopyRightHand(dicer);
}

void Dicer::CopyRightHand(const Dicer& dicer) {
    if (_rightHand && dicer._rightHand) _rightHand->CopyDice(*dicer._rightHand);
}

void Dicer::UpdateDice(bool monsterData, const std::vector<Platform::Sprite*>& sprites) {
    Hand* hand = monsterData ? _leftHand.Get() : _rightHand.Get();
    if (hand != nullptr) hand->UpdateDice(sprites);
}

void Dicer::ChangeDice(Dice* monsterDice, Dice* buffDice, int nb) {
    if (_leftHand) _leftHand->ChangeDice(monsterDice, nb);
    if (_rightHand) _rightHand->ChangeDice(buffDice, nb);
    _facesNumber = nb;
}

void Dicer::TakeDamage(float damage) {
    // Hit points are compared around the base call: a hit from 3 to 2 raises OnDamaged, one that
    // leaves 3 at 3 does not.
    const float before = hp;
    ADamageable::TakeDamage(damage);
    if (hp < before) OnDamaged.Raise();
}

void Dicer::Die() {
    hp = 0;
    // A pending timer would still make a defeated dicer throw, so both kinds are stopped. This
    // depends on finding an Animator: without one, timers and hands stay as they are.
    if (auto* animator = gameObject()->GetComponentInChildren<Platform::Animator>()) {
        animator->SetTrigger("Defeat");
        if (auto* scheduler = Platform::Scheduler::For(*this)) {
            scheduler->CancelInvoke(*this);
            scheduler->StopRoutines(*this);
        }
        if (_leftHand) _leftHand->gameObject()->SetActive(false);
        if (_rightHand) _rightHand->gameObject()->SetActive(false);
    }
    OnDeath.Raise();
}

// True means the name was known, not that a die flew: the throw may find no hand.
bool Dicer::CallMethod(std::string_view name) {
    if (name == "ThrowMonsterDiceRandom")
        ThrowMonsterDiceRandom();
    else if (name == "ThrowBuffDiceRandom")
        ThrowBuffDiceRandom();
    else if (name == "ThrowMonsterDice")
        ThrowMonsterDice();
    else if (name == "ThrowBuffDice")
        ThrowBuffDice();
    else
        return ADamageable::CallMethod(name);
    return true;
}

}  // namespace Orvane
