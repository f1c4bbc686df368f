/*
 * Assembles each roster entry into a monster template with its model, physics, navigation, combat
 * components, effects and hit-point bar, and publishes it through Resources under a path made from
 * its name. Register works in two passes: the first creates icons, effects and templates, the
 * second links the templates to their evolutions. FillCatalog finds the templates and icons again
 * by the same paths, so registration has to come before it.
 */
#include "content/MonsterBuilder.h"

#include <algorithm>

#include "combat/AgentController.h"
#include "combat/AggressiveBehaviour.h"
#include "combat/Monster.h"
#include "combat/Rarity.h"
#include "content/HpBarBuilder.h"
#include "content/MonsterAnimation.h"
#include "content/MonsterEffects.h"
#include "content/MonsterIcon.h"
#include "content/MonsterModel.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Transform.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Content {

using Platform::GameObject;
using Platform::Resources;
using Platform::Vector3;

namespace {

// Monsters from this difficulty on announce themselves with a sparkle.
constexpr int RARE_DIFFICULTY = 3;
// The hit-point bar floats this far (metres) over the monster's head.
constexpr float HP_BAR_GAP = 0.35f;
// Unlike the gap above, this width is passed on without being divided by the monster's size.
constexpr float HP_BAR_WIDTH = 1.0f;
// A monster a tornado lifts is slowed by the air, so it settles in the funnel rather than swinging through it.
constexpr float AIR_DRAG = 2.5f;

// Ownership moves to Resources and the caller keeps a plain pointer. The downcast is valid because
// the stored object is the T that was just handed over.
template <class T>
T* RegisterAsset(const std::string& path, std::unique_ptr<T> asset) {
    return static_cast<T*>(Resources::AddAsset(path, std::move(asset)));
}

// The name becomes part of the resource path, so it must differ between effects; monsters put
// their own name in front of "Hit" and "Death".
GameObject* RegisterEffect(const std::string& name, std::unique_ptr<GameObject> effect) {
    return Resources::AddTemplate(MonsterBuilder::EFFECT_FOLDER + name, std::move(effect));
}

// The owner's ring on the ground; the sprite quad faces -z, so it is laid flat facing up.
Platform::SpriteRenderer* AddDisk(GameObject& root, Platform::Sprite* sprite) {
    GameObject* disk = GameObject::Create("Disk", root.transform());
    // Lifted slightly off the ground so that the two flat surfaces do not fight for the same
    // depth.
    disk->transform()->SetLocalPosition({0, 0.02f, 0});
    disk->transform()->SetLocalEulerAngles({90, 0, 0});
    disk->transform()->SetLocalScale(Vector3::one() * 0.95f);
    auto* renderer = disk->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(sprite);
    return renderer;
}

void AddBody(GameObject& root, const MonsterSpec& spec, float height) {
    auto* body = root.AddComponent<Platform::Rigidbody>();
    // A kinematic body is not pushed by forces, which leaves walking to the agent added below. The
    // drag matters only once something makes the body dynamic.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    body->SetDrag(AIR_DRAG);
    auto* collider = root.AddComponent<Platform::CapsuleCollider>();
    collider->SetRadius(0.4f);
    // The floor of 0.8 is twice the radius, the least height at which a capsule still holds both
    // of its round ends. Centring it at half its height puts its bottom at the root's origin: a
    // model 0.5 high gets a capsule 0.8 high centred at 0.4.
    collider->SetHeight(std::max(height, 0.8f));
    collider->SetCenter({0, std::max(height, 0.8f) / 2, 0});

    auto* agent = root.AddComponent<Platform::NavMeshAgent>();
    agent->SetSpeed(spec.speed);
    agent->SetRadius(spec.radius);
    // The model's height is measured before the root's scale, so the size is multiplied in here,
    // while the collider above takes the unscaled height.
    agent->SetHeight(height * spec.look.size);
    agent->SetAcceleration(20);
    agent->SetAngularSpeed(540);
    // Short of the reach, so a monster that arrives can strike.
    agent->SetStoppingDistance(spec.range * 0.5f);
}

std::unique_ptr<GameObject> Build(const MonsterSpec& spec, Platform::Sprite* icon, Platform::Sprite* diskSprite,
                                  GameObject* invocation) {
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate(spec.name);
    // The scale sits on the root, so the model, disk and bar below it are laid out in unscaled
    // units and grow together.
    root->transform()->SetLocalScale(Vector3::one() * spec.look.size);
    const MonsterModel::Parts parts = MonsterModel::Build(*root, spec);
    const float height = parts.height;
    Platform::SpriteRenderer* disk = AddDisk(*root, diskSprite);
    AddBody(*root, spec, height);
    // The cooldown is derived with the divisor AMonster defines, so the length of the swing
    // follows that constant if it changes.
    root->AddComponent<Platform::Animator>()->SetController(
        MonsterAnimation::Controller(spec.attackSpeed / AMonster::COOLDOWN_DIVISOR));

    auto* monster = root->AddComponent<Monster>();
    monster->hp = spec.hp;
    monster->range = spec.range;
    monster->attackSpeed = spec.attackSpeed;
    monster->damages = spec.damages;
    monster->DifficultyLevel = spec.difficulty;
    monster->monsterId = spec.monsterId;
    Monster::MonsterCustomization& look = monster->monsterCustomization;
    look.color = spec.color;
    // Each channel is lightened by 0.2 and capped at 1, so 0.5 becomes 0.7 and 0.9 becomes 1.
    look.uiColor = {std::min(1.0f, spec.color.r + 0.2f), std::min(1.0f, spec.color.g + 0.2f),
                    std::min(1.0f, spec.color.b + 0.2f), 1};
    look.spriteMonster = icon;
    look.disk = disk;
    look.fxHit = RegisterEffect(spec.name + "Hit", MonsterEffects::Hit(spec));
    look.fxDeath = RegisterEffect(spec.name + "Death", MonsterEffects::Death(spec));
    monster->_fxHeal = MonsterEffects::AddHeal(*root);
    monster->_fxShield = MonsterEffects::AddShield(*root, height);
    monster->_fxRage = MonsterEffects::AddRage(*root, height);

    // The gap is divided by the size because the root's scale multiplies it again: at size 2 it is
    // 0.175 here and 0.35 metres in the world.
    HpBarBuilder::Attach(*root, height + HP_BAR_GAP / spec.look.size, HP_BAR_WIDTH, monster, Platform::Color::white());
    root->AddComponent<AggressiveBehaviour>();
    root->AddComponent<AgentController>();
    if (spec.difficulty >= RARE_DIFFICULTY) root->AddComponent<Rarity>()->_fxInvoc.push_back(invocation);
    MonsterModel::AddLook(*root, parts);
    return root;
}

// The result can be null when the monster was not registered; FillCatalog tests for that, while
// Register calls this only after its first pass.
Monster* TemplateOf(const MonsterSpec& spec) {
    return Resources::Load<Monster>(MonsterBuilder::TEMPLATE_FOLDER + spec.name);
}

}  // namespace

int MonsterBuilder::RegisterAll() {
    const std::optional<std::vector<MonsterSpec>> roster = MonsterRoster::Load();
    return roster ? Register(*roster) : 0;
}

int MonsterBuilder::Register(const std::vector<MonsterSpec>& roster) {
    // The disk sprite, the smoke and the sparkle are made once, before the loop, and shared by the
    // whole roster.
    Platform::Sprite* diskSprite = RegisterAsset(DISK_SPRITE, MonsterIcon::MakeDisk());
    GameObject* smoke = RegisterEffect("SmokeExplo", MonsterEffects::SmokeExplo());
    GameObject* invocation = RegisterEffect("Invocation", MonsterEffects::Invocation());
    for (const MonsterSpec& spec : roster) {
        Platform::Sprite* icon = RegisterAsset(SPRITE_FOLDER + spec.name, MonsterIcon::Make(spec));
        Resources::AddTemplate(TEMPLATE_FOLDER + spec.name, Build(spec, icon, diskSprite, invocation));
    }
    // Every template exists now, so each can point at its evolution.
    for (const MonsterSpec& spec : roster) {
        Monster* monster = TemplateOf(spec);
        // Set before the evolution check, so monsters without an evolution get the smoke as well.
        monster->_vfxSmokeExplo = smoke;
        if (spec.evolveKey == MonsterRoster::NO_EVOLUTION) continue;
        // Relies on the roster being validated: an evolveKey other than NO_EVOLUTION must be the
        // key of a monster in this same roster.
        const auto evolved = std::find_if(roster.begin(), roster.end(),
                                          [&](const MonsterSpec& other) { return other.key == spec.evolveKey; });
        monster->_evolution = TemplateOf(*evolved)->gameObject();
    }
    return static_cast<int>(roster.size());
}

bool MonsterBuilder::FillCatalog(MonsterDatas& catalog) {
    const std::optional<std::vector<MonsterSpec>> roster = MonsterRoster::Load();
    if (!roster) return false;
    // Records are gathered in a local list and handed over after the loop, so a failure halfway
    // leaves the catalog untouched.
    std::vector<MonsterData> records;
    for (const MonsterSpec& spec : *roster) {
        Monster* monster = TemplateOf(spec);
        auto* icon = Resources::Load<Platform::Sprite>(SPRITE_FOLDER + spec.name);
        if (monster == nullptr || icon == nullptr) {
            Platform::Log::Error("content",
                                 "monster \"" + spec.name + "\" is not registered; the catalog stays as it is");
            return false;
        }
        MonsterData record;
        record.key = spec.key;
        record.evolveKey = spec.evolveKey;
        record.sprite = icon;
        record.prefab = monster->gameObject();
        records.push_back(std::move(record));
    }
    catalog.SetDatas(std::move(records));
    return true;
}

}  // namespace Orvane::Content
