/*
 * Sets up the scene in which buff dice land near monsters, without any rolling. SetUp gives each
 * buff a sprite, a catalog record and an effect template, kept in maps keyed by buff. Die puts a
 * sprite on a face and hands the die its effects; Land then triggers the landing, where the face's
 * sprite leads through the catalog to the buff. Fighter supplies monsters to be buffed, Evolution
 * the templates they may turn into, and EvolvedFrom finds the resulting copies.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/BuffDice.h"
#include "combat/CombatFixture.h"
#include "content/BuffCatalog.h"
#include "core/Map.h"
#include "dice/Face.h"
#include "platform/anim/Animator.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Sprite.h"
#include "progression/BuffDatas.h"

namespace Orvane::Testing {

// The die's landing is what calls OnSummon; a test calls it directly.
class LandingBuffDice : public BuffDice {
public:
    using BuffDice::OnSummon;
    float RestThreshold() const { return _currentThresholdSpeed; }
    // Passes the first face as the one the die landed on, so the die needs at least one face.
    void Land() { OnSummon(Faces().front().Get()); }
};

// Both sides fighting on the current map, a buff catalog with one sprite per buff, one countable effect template per
// buff, and monsters with a collider of radius 0.5, an animator and their three buff auras.
class BuffDiceFixture : public CombatFixture {
protected:
    // SetUp makes a sprite, a catalog record and an effect for just these; a buff left out here
    // would read back as null from the maps below.
    static constexpr Buff BUFFS[] = {Buff::Sword, Buff::Heal, Buff::Shield, Buff::Sprint, Buff::Grow, Buff::Rarity};
    static constexpr float MONSTER_RADIUS = 0.5f;

    void SetUp() override {
        CombatFixture::SetUp();
        BuildSides();
        map = Create("Map")->AddComponent<Map>();
        // Effect copies and rising icons become children of this map, so it has to be set before a
        // die lands.
        game->SetMap(map);
        catalog = Create("BuffDatas")->AddComponent<BuffDatas>();
        std::vector<BuffData> records;
        for (Buff buff : BUFFS) {
            const std::string name(Content::BuffCatalog::NameOf(buff));
            sprites[buff] = NewSprite(name);
            // The reference is good only until the next emplace_back, which may move the records,
            // so it must not be kept beyond this pass.
            BuffData& record = records.emplace_back();
            record.SetKey(static_cast<int>(buff));
            // The catalog and the die's face share this sprite, which is the link from a landed
            // face to its buff.
            record.SetSprite(sprites[buff]);
            record.buff = buff;
            effects[buff] = EffectTemplate(("Fx" + name).c_str());
        }
        catalog->SetDatas(std::move(records));
    }

    Platform::Sprite* NewSprite(const std::string& name) {
        // Holding the sprites through unique_ptr keeps their addresses fixed when the vector
        // grows, since raw pointers to them are handed out.
        ownedSprites.push_back(std::make_unique<Platform::Sprite>(name, 1, 1, std::vector<uint8_t>(4, 255)));
        return ownedSprites.back().get();
    }

    // A die owned by `owner` lying at `position`, its single face showing `sprite`.
    LandingBuffDice* Die(Platform::Sprite* sprite, Dicer* owner, const Platform::Vector3& position = {}) {
        Platform::GameObject* object = Create("BuffDice");
        object->transform()->SetPosition(position);
        Platform::GameObject* faceObject = Create("Face", object->transform());
        Face* face = faceObject->AddComponent<Face>();
        face->SetRenderer(faceObject->AddComponent<Platform::SpriteRenderer>());
        face->SetSprite(sprite);
        auto* dice = object->AddComponent<LandingBuffDice>();
        dice->SetFaces({Platform::Ref<Face>(face)});
        dice->_fxSword = effects[Buff::Sword];
        dice->_fxHeal = effects[Buff::Heal];
        dice->_fxShield = effects[Buff::Shield];
        dice->_fxSprint = effects[Buff::Sprint];
        dice->_fxGrow = effects[Buff::Grow];
        dice->_fxRarity = effects[Buff::Rarity];
        dice->SetOwner(owner);
        return dice;
    }

    // Lands a die of `buff` owned by `owner` at `position`.
    LandingBuffDice* Land(Buff buff, Dicer* owner, const Platform::Vector3& position = {}) {
        LandingBuffDice* dice = Die(sprites[buff], owner, position);
        dice->Land();
        return dice;
    }

    // A monster whose collider is centred on `position`, active and owned by `owner`.
    Monster* Fighter(Dicer* owner, const Platform::Vector3& position, const MonsterSettings& settings = {}) {
        Platform::GameObject* object = Create("Fighter");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<Platform::SphereCollider>()->SetRadius(MONSTER_RADIUS);
        object->AddComponent<Platform::Animator>();
        AddMonsterComponents(*object, settings);
        Monster* monster = object->GetComponent<Monster>();
        monster->_fxHeal = Aura(*object, "FxHeal");
        monster->_fxShield = Aura(*object, "FxShield");
        monster->_fxRage = Aura(*object, "FxRage");
        object->SetActive(true);
        // Owner and Active come after the object is switched on, in that order, so the monster has
        // a side before it is made active.
        monster->SetOwner(owner);
        monster->Active();
        return monster;
    }

    // A monster template of this level to evolve into.
    Platform::GameObject* Evolution(int level) {
        // The list owns the template, so the returned pointer stays valid after this call. The
        // level is part of the name and EvolvedFrom searches by name, so copies of two templates
        // of the same level cannot be told apart.
        effectTemplates.push_back(Platform::GameObject::CreateTemplate("Evolved" + std::to_string(level)));
        Platform::GameObject* evolved = effectTemplates.back().get();
        AddMonsterComponents(*evolved, {.hp = 10});
        evolved->GetComponent<Monster>()->DifficultyLevel = level;
        return evolved;
    }

    // The live monsters in the scene made from `evolution`.
    std::vector<Monster*> EvolvedFrom(const Platform::GameObject* evolution) const {
        std::vector<Monster*> found;
        for (Monster* monster : scene->FindObjectsOfType<Monster>())
            if (monster->gameObject()->name() == evolution->name() + "(Clone)" &&
                !monster->gameObject()->IsDestroyRequested())
                found.push_back(monster);
        return found;
    }

    static Platform::Animator* AnimatorOf(const Monster* monster) {
        return monster->GetComponent<Platform::Animator>();
    }

    Map* map = nullptr;
    BuffDatas* catalog = nullptr;
    std::map<Buff, Platform::Sprite*> sprites;
    std::map<Buff, Platform::GameObject*> effects;
    std::vector<std::unique_ptr<Platform::Sprite>> ownedSprites;

private:
    static Platform::ParticleSystem* Aura(Platform::GameObject& owner, const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name, owner.transform());
        auto* particles = object->AddComponent<Platform::ParticleSystem>();
        // Off at first, so isPlaying turns true only when something starts the aura.
        particles->playOnAwake = false;
        return particles;
    }
};

}  // namespace Orvane::Testing
