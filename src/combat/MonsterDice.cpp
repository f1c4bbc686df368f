/*
 * Summons the monster shown on the landed face and rates a die by the monsters on its faces. A
 * face is known only by its sprite, which the MonsterData catalog maps to a record, and the record
 * leads to the prefab and to the evolution's key. Any missing link ends the chain: ratings count
 * 0, sprites stay unchanged and nothing is summoned.
 */
#include "combat/MonsterDice.h"

#include <algorithm>

#include "arena/ZoneBonus.h"
#include "combat/Monster.h"
#include "core/Game.h"
#include "core/Map.h"
#include "dice/Dicer.h"
#include "dice/Face.h"
#include "dice/ResultLabels.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "progression/MonsterDatas.h"
#include "services/SoundManager.h"

namespace Orvane {

namespace {

// Null when there is no catalog, so callers need to test only the record.
const MonsterData* RecordOf(const Platform::Sprite* sprite) {
    const Datas<MonsterData>* catalog = Datas<MonsterData>::Instance();
    return catalog != nullptr ? catalog->GetData(sprite) : nullptr;
}

const MonsterData* RecordOf(int key) {
    const Datas<MonsterData>* catalog = Datas<MonsterData>::Instance();
    return catalog != nullptr ? catalog->GetData(key) : nullptr;
}

}  // namespace

Platform::Sprite* MonsterDice::GetEvolvedSprite(Platform::Sprite* sprite) {
    const MonsterData* record = RecordOf(sprite);
    const MonsterData* evolved = record != nullptr ? RecordOf(record->evolveKey) : nullptr;
    // A sprite without a known evolution comes back as it was, so the caller gets the same face
    // again.
    return evolved != nullptr ? evolved->Sprite() : sprite;
}

// Goes from sprite to record, to the record the catalog holds for that key, to the prefab's
// Monster. The level is read from the prefab itself, so nothing is instantiated.
int MonsterDice::FaceDifficulty(const Face* face) {
    const MonsterData* shown = face != nullptr ? RecordOf(face->GetSprite()) : nullptr;
    const MonsterData* record = shown != nullptr ? RecordOf(shown->key) : nullptr;
    const Platform::GameObject* prefab = record != nullptr ? record->Prefab() : nullptr;
    const Monster* monster = prefab != nullptr ? prefab->GetComponent<Monster>() : nullptr;
    return monster != nullptr ? monster->DifficultyLevel : 0;
}

// Faces of levels 1, 1, 2, 2, 3 and one unknown give 9 here and 3 in GetMaximumDifficultyLevel.
int MonsterDice::GetDiceLevel() const {
    int level = 0;
    for (const auto& face : Faces()) level += FaceDifficulty(face.Get());
    return level;
}

int MonsterDice::GetMaximumDifficultyLevel() const {
    int maximum = 0;
    for (const auto& face : Faces()) maximum = std::max(maximum, FaceDifficulty(face.Get()));
    return maximum;
}

void MonsterDice::OnSummon(Face* face) {
    // The die goes away even when its face turns out to have no monster to summon.
    Despawn();
    const MonsterData* record = face != nullptr ? RecordOf(face->GetSprite()) : nullptr;
    const Platform::GameObject* prefab = record != nullptr ? record->Prefab() : nullptr;
    if (prefab == nullptr) return;

    Game* game = GAME.Get();
    Map* map = game != nullptr ? game->map() : nullptr;
    // Without a game or map the monster is created with no parent.
    Platform::Transform* parent = map != nullptr ? map->transform() : nullptr;
    Platform::GameObject* copy =
        Platform::Instantiate(*prefab, transform()->position(), Platform::Quaternion::identity(), parent);
    Monster* monster = copy != nullptr ? copy->GetComponent<Monster>() : nullptr;
    if (monster == nullptr) return;

    // A template with a non-uniform scale comes out uniformly scaled to its x.
    const float size = monster->transform()->localScale().x;
    // The size has to be read before this line, since the growth starts from nothing.
    monster->transform()->SetLocalScale(Platform::Vector3::zero());
    Platform::Ref<Monster> grown = monster;
    // Active runs when this tween completes, which a hit can bring forward because
    // Monster::TakeDamage finishes the transform's tweens. The Ref covers a monster destroyed
    // while still growing.
    Platform::Tweens::Scale(monster->transform(), size, SUMMON_DELAY)
        .SetEase(Platform::Ease::OutQuad)
        .OnComplete([grown] {
            if (Monster* summoned = grown.Get()) summoned->Active();
        });
    // Set before the zones and the OnMonsterSummoned listeners are told, so they see a monster
    // that already has its side.
    monster->SetOwner(Owner());
    ResultLabels::Announce(Owner(), transform()->position(), record->Sprite(), ResultLabels::MONSTER_PREFIX);
    // Bonus zones under the new monster react to it, once per collider of theirs within reach.
    for (Platform::Collider* collider : Platform::Physics::OverlapSphere(monster->transform()->position(), ZONE_REACH))
        if (auto* zone = collider->gameObject()->GetComponent<ZoneBonus>()) zone->OnDiceSummonMonster(monster);
    GameShell::SoundManager::Effect("Summon");
    // Comes last, after the bonus zones have had their turn.
    OnMonsterSummoned.Raise(monster);
}

}  // namespace Orvane
