/*
 * Turns the face a die lands on into a buff for nearby monsters. OnSummon looks the face's sprite
 * up in the buff catalog, and the record found there supplies both the buff and the announced
 * sprite. ApplyBuff then finds the buff's row in REACTIONS, which ties it to an effect template
 * and a Monster method, and runs both. A face without a record is logged and applies nothing, but
 * its icon is still displayed.
 */
#include "combat/BuffDice.h"

#include <array>
#include <string>

#include "combat/Monster.h"
#include "combat/SpawnEffect.h"
#include "dice/Face.h"
#include "dice/ResultLabels.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Transform.h"
#include "progression/BuffDatas.h"
#include "services/SoundManager.h"

namespace Orvane {

namespace {

// What each buff shows where the die lies and what it does to every monster in range.
struct BuffReaction {
    Buff buff;
    // A pointer to member, so the one constant table serves every die: EffectOf reads the field
    // from its own instance.
    Platform::Ref<Platform::GameObject> BuffDice::*effect;
    void (Monster::*reaction)();
};

constexpr std::array<BuffReaction, 6> REACTIONS{{
    {Buff::Sword, &BuffDice::_fxSword, &Monster::Rage},
    {Buff::Heal, &BuffDice::_fxHeal, &Monster::Heal},
    {Buff::Shield, &BuffDice::_fxShield, &Monster::Shield},
    {Buff::Sprint, &BuffDice::_fxSprint, &Monster::Sprint},
    {Buff::Grow, &BuffDice::_fxGrow, &Monster::Grow},
    {Buff::Rarity, &BuffDice::_fxRarity, &Monster::Rarity},
}};

// Null for a buff without a row, which EffectOf and ApplyBuff each check.
const BuffReaction* ReactionOf(Buff buff) {
    for (const BuffReaction& reaction : REACTIONS)
        if (reaction.buff == buff) return &reaction;
    return nullptr;
}

const BuffData* RecordOf(const Platform::Sprite* sprite) {
    const Datas<BuffData>* catalog = Datas<BuffData>::Instance();
    return catalog != nullptr ? catalog->GetData(sprite) : nullptr;
}

}  // namespace

void BuffDice::Awake() {
    Dice::Awake();
    // Follows the base Awake and lowers the resting threshold to 0.8 of THRESHOLD_SPEED.
    _currentThresholdSpeed = THRESHOLD_SPEED * THRESHOLD_MULTIPLIER;
}

Platform::GameObject* BuffDice::EffectOf(Buff buff) const {
    const BuffReaction* reaction = ReactionOf(buff);
    return reaction != nullptr ? (this->*(reaction->effect)).Get() : nullptr;
}

void BuffDice::OnSummon(Face* face) {
    Despawn();
    const Platform::Sprite* sprite = face != nullptr ? face->GetSprite() : nullptr;
    if (const BuffData* record = RecordOf(sprite)) {
        ApplyBuff(record->buff);
        ResultLabels::Announce(Owner(), transform()->position(), record->Sprite(), ResultLabels::BUFF_PREFIX);
    } else {
        Platform::Log::Warning("dice", gameObject()->name() + " landed on a face that is not in the buff catalog (" +
                                           (sprite != nullptr ? sprite->name() : std::string("no sprite")) + ")");
    }
    DisplayIcon(face);
}

void BuffDice::ApplyBuff(Buff buff) {
    const BuffReaction* reaction = ReactionOf(buff);
    if (reaction == nullptr) return;
    SpawnEffect(EffectOf(buff), transform()->position());
    GameShell::SoundManager::Effect(buff == Buff::Rarity ? "Evolve" : "Buff");
    // The list is complete before the first reaction runs, so a reaction that changes a monster
    // cannot alter who was selected.
    for (Monster* monster : MonstersInRange()) (monster->*(reaction->reaction))();
}

std::vector<Monster*> BuffDice::MonstersInRange() const {
    std::vector<Monster*> monsters;
    const Platform::Vector3 center = transform()->position();
    for (Platform::Collider* collider : Platform::Physics::OverlapSphere(center, RADIUS_EFFECT, true)) {
        Monster* monster = collider->gameObject()->GetComponent<Monster>();
        // Compares owners by identity, so monsters of another side inside the sphere are left out.
        if (monster != nullptr && monster->Owner() == Owner()) monsters.push_back(monster);
    }
    return monsters;
}

}  // namespace Orvane
