/*
 * Ties the player's dice to the course of the game. Awake restores a saved bonus die and listens
 * to game states; Start listens to monster deaths and puts the six-faced dice in hand. Returning
 * home heals the character and its decoy and gives the bonus die to the left hand, while each win
 * or loss uses up one of the bonus's games and saves what remains. The death of an enemy monster
 * may send a reward die flying to the left hand. The decoy's death is routed to Die, which loses
 * the game.
 */
#include "dice/Character.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "combat/DiceOnKillBonus.h"
#include "combat/ManagerMonsterDeathEvent.h"
#include "combat/Monster.h"
#include "combat/MonsterDice.h"
#include "dice/CustomGravity.h"
#include "dice/DiceDataAsset.h"
#include "dice/Hand.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "progression/ADataManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

Character::Character(const Character& other) = default;

namespace {
// The shortest text that reads back as the same float, "4.5" or "0".
std::string FloatText(float value) {
    // The shortest form of a float fits well within 32 characters. to_chars writes no terminating
    // zero, so the string's end is taken from result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Leaves only what is seen: no physics, no die logic. Every collider goes, wherever the body keeps it.
void StripToVisual(Platform::GameObject& dice) {
    for (Platform::Collider* collider : dice.GetComponentsInChildren<Platform::Collider>(true))
        Platform::Object::Destroy(collider);
    // CustomGravity and Dice both work on the rigid body, so they are removed ahead of it.
    if (auto* gravity = dice.GetComponent<CustomGravity>()) Platform::Object::Destroy(gravity);
    if (auto* logic = dice.GetComponent<Dice>()) Platform::Object::Destroy(logic);
    if (auto* body = dice.GetComponent<Platform::Rigidbody>()) Platform::Object::Destroy(body);
}
}  // namespace

void Character::SetPrefabs(int nbFaces, Dice* monster, Dice* buff) {
    const auto assign = [&](Platform::Ref<Dice>& monsterSlot, Platform::Ref<Dice>& buffSlot) {
        monsterSlot = monster;
        buffSlot = buff;
    };
    // Any other count leaves the templates already wired untouched.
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
    // The starting rotation is remembered before play can turn the character; going home puts it
    // back.
    _rotation = transform()->rotation();
    // This only fills the two bonus fields. The left hand receives the die when the game next
    // enters the home state.
    RestoreBonus();
    if (_dummy) _dummy->OnDeath.Add(this, &Character::Die);
}

void Character::Start() {
    if (ManagerMonsterDeathEvent* relay = ManagerMonsterDeathEvent::Instance.Get())
        relay->OnMonsterDeath.Add(this, &Character::OnMonsterDeath);
    // Listeners carry no method names here, so only the heading can be written.
    Platform::Log::Info("dice", "------------------ Registered events ------------------");
    ChangeDice(_prefabD6Monster.Get(), _prefabD6Buff.Get(), 6);
}

// The base class changes the dice first, then the customization screen is given the same pair of
// templates.
void Character::ChangeDice(Dice* monsterDice, Dice* buffDice, int nb) {
    Dicer::ChangeDice(monsterDice, buffDice, nb);
    if (GAME && GAME->menuCustomize) GAME->menuCustomize->UpdateFaces(monsterDice, buffDice, nb);
}

void Character::OnDestroy() {
    Dicer::OnDestroy();
    if (GAME) GAME->onStateChange().Remove(this, &Character::OnStateChange);
}

void Character::EvolvePair(const Platform::Ref<Dice>& monster, const Platform::Ref<Dice>& buff) {
    if (monster) monster->Evolve();
    if (buff) buff->Evolve();
}

// Ten and twelve faces have templates in this class but still return none, so a caller must lower
// the count to 8 first, as GenerateBonusDiceOnMonsterDeath does.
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
    // SaveBonus reads both fields, so they must be set before it runs.
    SaveBonus();
    if (LeftHand() != nullptr) LeftHand()->SetDiceBonus(nextData);
}

// A claimed die was paid for with an advertisement: quitting between two games must not take it away.
void Character::SaveBonus() const {
    // Without a bonus die an empty name and a count of 0 are written, and RestoreBonus takes
    // either of them as no bonus.
    const DiceDataAsset* data = _nextBonusMonsterDice.Get();
    ADataManager::SetString(BONUS_DICE_KEY, data != nullptr ? data->name() : "");
    ADataManager::SetInt(BONUS_PERSISTANCE_KEY, data != nullptr ? _bonusPersistance : 0);
}

void Character::RestoreBonus() {
    const std::string name = ADataManager::GetString(BONUS_DICE_KEY);
    const int persistance = ADataManager::GetInt(BONUS_PERSISTANCE_KEY, 0);
    if (name.empty() || persistance <= 0) return;
    // The asset is saved by name alone, so renaming it or moving it out of the registered folder
    // makes a saved bonus unloadable. The fields then keep their empty defaults and the saved
    // values stay as they are.
    auto* data = Platform::Resources::Load<DiceDataAsset>(std::string(DiceDataAsset::REGISTERED_FOLDER) + "/" + name);
    if (data == nullptr) {
        Platform::Log::Warning("dice", "the saved bonus die " + name + " no longer exists");
        return;
    }
    _nextBonusMonsterDice = data;
    _bonusPersistance = persistance;
}

void Character::SetDiceHeldData(DiceDataAsset* data) {
    if (MonsterDice* held = MonsterDiceHeld()) held->SetDiceData(data);
}

void Character::Die() {
    if (GAME) GAME->Lose();
}

void Character::OnMonsterDeath(Monster* monster) {
    Hand* hand = LeftHand();
    // A missing hand is logged as an empty stack, and the check after the log stops before any
    // reward is given.
    const int stacked = hand != nullptr ? hand->NbDicesStacked() : 0;
    Platform::Log::Debug("dice", std::string(92, '-'));
    Platform::Log::Debug("dice", std::string("stack : ") + (stacked < 2 ? "True" : "False") + "(" +
                                     std::to_string(stacked) + ")  clock remaining : " +
                                     FloatText(hand != nullptr ? hand->ClockTimeRemaining() : 0));
    if (monster == nullptr || hand == nullptr) return;
    // Deaths among the character's own monsters pay nothing. With 0 or 1 dice stacked an enemy's
    // death gives a reward; from 2 on it does not.
    if (monster->Owner() != this && stacked <= 1) GenerateBonusDiceOnMonsterDeath(monster);
}

void Character::GenerateBonusDiceOnMonsterDeath(Monster* monster) {
    Platform::Log::Info("dice", "Generating bonus Dice...");
    // D10 and D12 have no template of their own here and fly with the 8-faced look; the die that joins the stack
    // comes from the hand's reserve die anyway.
    const Dice* prefab = GetPrefabDiceMonster(std::min(FacesNumber(), 8));
    // A count of 12 is lowered to 8 and finds a template; one such as 3 finds none, and no reward
    // is made.
    if (prefab == nullptr || monster == nullptr) return;
    Dice* copy = Platform::Instantiate(*prefab, monster->transform()->position() + Platform::Vector3::up(),
                                       Platform::Quaternion::identity());
    if (copy == nullptr) return;
    // The object is fetched before stripping because StripToVisual destroys the Dice component
    // that copy points to. From here on, work with visual.
    Platform::GameObject* visual = copy->gameObject();
    StripToVisual(*visual);
    visual->AddComponent<DiceOnKillBonus>()->Init(LeftHand());
    const Platform::GameObject* vfx = _vfxDiceBonus.Get();
    if (vfx == nullptr) return;
    // The effect hangs under the visual, so it travels with it to the hand.
    if (Platform::GameObject* effect = Platform::Instantiate(*vfx, visual->transform()))
        effect->transform()->SetLocalScale(effect->transform()->localScale() * 4);
}

void Character::OnStateChange(Game::States state) {
    switch (state) {
        case Game::States::Playing:
        case Game::States::None: return;
        // Hit points are refilled here, for the character and its decoy alike, so each new game
        // starts at full strength.
        case Game::States::Home:
            transform()->SetRotation(_rotation);
            hp = maxHp();
            if (_dummy) _dummy->hp = _dummy->maxHp();
            if (LeftHand() != nullptr) LeftHand()->SetDiceBonus(_nextBonusMonsterDice.Get());
            if (GAME && GAME->menuCustomize) GAME->menuCustomize->UpdateDices();
            return;
        case Game::States::Win:
        case Game::States::Lose:
            if (!_nextBonusMonsterDice) return;
            // With 2 games left, the first finished game leaves 1 and keeps the die; the second
            // reaches 0 and drops it. Saving comes after, so the stored values match the outcome.
            if (--_bonusPersistance <= 0) _nextBonusMonsterDice.Reset();
            SaveBonus();
            return;
    }
}

}  // namespace Orvane
