/*
 * Assembles zones, belts and mole holes as children of the level object, from primitive meshes,
 * colliders and behaviour components whose fields are set directly. What these elements spawn
 * later is built as a template and registered in Resources; the tornado and the free die are
 * looked up by path first, so zones and moles share one of each. A zone is put together in a fixed
 * order: root and trigger, bonus component, pad, then the sign, which writes its picture and
 * colours into that bonus component.
 */
#include "content/ArenaElements.h"

#include <memory>

#include "arena/BounceScale.h"
#include "arena/BreathAnimation.h"
#include "arena/ColorBlink.h"
#include "arena/Conveyor.h"
#include "arena/LookAtPlayer.h"
#include "arena/MoleBonus.h"
#include "arena/MoleSpawner.h"
#include "arena/RewardDice.h"
#include "arena/Rotate.h"
#include "arena/Tornado.h"
#include "arena/ZoneBonus.h"
#include "arena/ZoneBonus_DiceMultiplier.h"
#include "arena/ZoneBonus_Evolve.h"
#include "content/EffectParticles.h"
#include "content/MenuWidgets.h"
#include "content/ZoneIcon.h"
#include "platform/anim/LookAtConstraint.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;
using Platform::Material;
using Platform::Vector3;

namespace {
constexpr float TORNADO_RADIUS = 4.5f;
constexpr float TORNADO_DURATION = 4;
// The zone's trigger stands this high over the pad, so a rolling or landing die passes through it.
constexpr float ZONE_HEIGHT = 1.0f;
constexpr float ICON_HEIGHT = 1.5f;
constexpr float ICON_WORLD_SIZE = 1.1f;
// The sign is laid out on a square of 100 units and scaled by 1.1 / 100 = 0.011, which makes it
// 1.1 across in the world.
constexpr float ICON_UNITS = 100;
constexpr float BELT_THICKNESS = 0.04f;
// Belt chevrons repeat every this many metres.
constexpr float BELT_STRIPE = 1.5f;

// Unlit, so the colour shows as given whatever the arena's light, and blended, so that its alpha
// counts.
std::shared_ptr<Material> SeeThrough(const char* name, const Color& color) {
    auto material = std::make_shared<Material>(name, color, Material::Shading::Unlit);
    material->blend = Material::Blend::Transparent;
    return material;
}

Platform::MeshRenderer* AddMesh(GameObject& object, std::shared_ptr<Platform::Mesh> mesh,
                                std::shared_ptr<Material> material) {
    auto* renderer = object.AddComponent<Platform::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

template <class T>
T* Registered(const std::string& path) {
    return Platform::Resources::Load<T>(path);
}

// Each symbol is drawn once: the sprite is registered under its path and the next zone of that
// kind finds it there. A sprite already registered at the path takes precedence over the drawn
// one.
Platform::Sprite* IconOf(ZoneIcon::Symbol symbol, const char* name) {
    const std::string path = std::string("Sprites/Zones/") + name;
    if (auto* existing = Registered<Platform::Sprite>(path)) return existing;
    return static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(path, ZoneIcon::Draw(name, symbol)));
}

// The funnel: three widening rings of grey air turning over a plume of dust.
GameObject* TornadoTemplate() {
    if (auto* existing = Registered<GameObject>(ArenaElements::TORNADO_TEMPLATE)) return existing;
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate("Tornado");
    const auto air = SeeThrough("TornadoAir", {0.82f, 0.84f, 0.92f, 0.35f});
    // The heights step by 1.2, which is also the height given to each cylinder, so the rings stack
    // without a gap or an overlap.
    const struct { float height, radius; } rings[] = {{0.6f, 0.4f}, {1.8f, 0.85f}, {3.0f, 1.4f}};
    for (const auto& ring : rings) {
        GameObject* object = GameObject::Create("Funnel", root->transform());
        object->transform()->SetLocalPosition({0, ring.height, 0});
        Platform::MeshRenderer* renderer = AddMesh(*object, Platform::MeshBuilder::Cylinder(ring.radius, 1.2f), air);
        renderer->castShadows = false;
        object->AddComponent<Rotate>();
    }
    ParticleLook dust;
    dust.rate = 45;
    dust.looping = true;
    dust.lifetime = 1.3f;
    dust.speed = 3;
    dust.size = 0.35f;
    dust.endSize = 3;
    dust.start = {0.75f, 0.72f, 0.68f, 0.7f};
    dust.end = {0.8f, 0.8f, 0.85f, 0};
    dust.angle = 28;
    dust.radius = 0.4f;
    // The dust has to start with each copy of the template, because nothing here plays it.
    EffectParticles::Attach(*root, "Dust", dust, Vector3::zero(), true)->playOnAwake = true;
    auto* tornado = root->AddComponent<Tornado>();
    tornado->_tornadoRadius = TORNADO_RADIUS;
    tornado->_duration = TORNADO_DURATION;
    return Platform::Resources::AddTemplate(ArenaElements::TORNADO_TEMPLATE, std::move(root));
}

// A bare object with the RewardDice component and no mesh or collider of its own. Reward zones and
// the heads of the moles both spawn it.
GameObject* RewardDiceTemplate() {
    if (auto* existing = Registered<GameObject>(ArenaElements::REWARD_DICE_TEMPLATE)) return existing;
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate("RewardDice");
    root->AddComponent<RewardDice>();
    return Platform::Resources::AddTemplate(ArenaElements::REWARD_DICE_TEMPLATE, std::move(root));
}

struct ZoneLook {
    const char* name;
    ZoneIcon::Symbol symbol;
    Color color;
};

// The name serves three times: for the zone object, for the pad's material and as the last part of
// the icon's path. Two kinds with the same name would therefore end up with the same picture,
// whichever was drawn first.
ZoneLook LookOf(ArenaElements::ZoneKind kind) {
    switch (kind) {
        case ArenaElements::ZoneKind::Tornado:
            return {"TornadoZone", ZoneIcon::Symbol::Tornado, {0.72f, 0.68f, 1, 1}};
        case ArenaElements::ZoneKind::Reward:
            return {"RewardZone", ZoneIcon::Symbol::Reward, {1, 0.82f, 0.25f, 1}};
        case ArenaElements::ZoneKind::Multiplier:
            return {"MultiplierZone", ZoneIcon::Symbol::Multiplier, {0.3f, 0.9f, 1, 1}};
        case ArenaElements::ZoneKind::Evolve:
            return {"EvolveZone", ZoneIcon::Symbol::Evolve, {1, 0.45f, 0.9f, 1}};
    }
    // Reached only by a value outside the enumerators; it gives such a zone a white look with the
    // reward symbol.
    return {"Zone", ZoneIcon::Symbol::Reward, Color::white()};
}

// Tornado and reward zones are the same component, told apart by the template they spawn.
// Multiplier and evolve zones bring their behaviour in types derived from ZoneBonus and are given
// no template here.
ZoneBonus* AddZoneComponent(GameObject& object, ArenaElements::ZoneKind kind) {
    switch (kind) {
        case ArenaElements::ZoneKind::Tornado: {
            auto* zone = object.AddComponent<ZoneBonus>();
            zone->_spawnTemplate = TornadoTemplate();
            return zone;
        }
        case ArenaElements::ZoneKind::Reward: {
            auto* zone = object.AddComponent<ZoneBonus>();
            zone->_spawnTemplate = RewardDiceTemplate();
            return zone;
        }
        case ArenaElements::ZoneKind::Multiplier:
            return object.AddComponent<ZoneBonus_DiceMultiplier>();
        case ArenaElements::ZoneKind::Evolve:
            return object.AddComponent<ZoneBonus_Evolve>();
    }
    return nullptr;
}

Platform::Image* AddIconImage(GameObject& object, Platform::Sprite* sprite, const Color& color) {
    auto* rect = object.AddComponent<Platform::RectTransform>();
    // Anchors on opposite corners with zero offsets stretch the image over its whole parent, so
    // the size of the sign alone decides how large the glow and the picture are.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    auto* image = object.AddComponent<Platform::Image>();
    image->SetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

// The zone's sign: its picture over a pulsing glow, bobbing over the pad and turned to the camera.
void AddSign(GameObject& zoneObject, ZoneBonus& zone, const ZoneLook& look) {
    GameObject* sign = GameObject::Create("Sign", zoneObject.transform());
    // The zone's root already stands half the trigger's height above the floor, so that half is
    // taken off again: 1.5 - 0.5 = 1.0 over the root is 1.5 over the floor.
    sign->transform()->SetLocalPosition({0, ICON_HEIGHT - ZONE_HEIGHT / 2, 0});
    sign->transform()->SetLocalScale(Vector3::one() * (ICON_WORLD_SIZE / ICON_UNITS));
    sign->AddComponent<Platform::Canvas>()->renderMode = Platform::Canvas::RenderMode::WorldSpace;
    sign->AddComponent<Platform::RectTransform>()->SetSizeDelta({ICON_UNITS, ICON_UNITS});
    auto* constraint = sign->AddComponent<Platform::LookAtConstraint>();
    // The half turn about y shows the viewer the side of the canvas its images are seen from;
    // without it the sign would turn its back.
    constraint->SetRotationOffset({0, 180, 0});
    constraint->useUpObject = true;
    sign->AddComponent<LookAtPlayer>();
    sign->AddComponent<BreathAnimation>();

    // Created before the picture, because siblings on a canvas are drawn in order and the glow has
    // to lie beneath.
    GameObject* glow = GameObject::Create("Glow", sign->transform());
    Platform::Image* glowImage = AddIconImage(*glow, MenuWidgets::Disc(), look.color);
    auto* blink = glow->AddComponent<ColorBlink>();
    blink->_img = glowImage;
    // Both keys carry the same colour and only the alpha differs, 0.15 at one end and 0.6 at the
    // other, so the glow pulses without changing hue.
    blink->_g.keys = {{0, {look.color.r, look.color.g, look.color.b, 0.15f}},
                      {1, {look.color.r, look.color.g, look.color.b, 0.6f}}};
    blink->_duration = 0.9f;

    GameObject* picture = GameObject::Create("Picture", sign->transform());
    // The image is created without a sprite. The sprite and the tint are handed to the zone
    // component together with the image, not set on the image itself.
    zone._image = AddIconImage(*picture, nullptr, Color::white());
    zone._spriteBonus = IconOf(look.symbol, look.name);
    zone._activateOverrideColor = true;
    // Halfway from the look's colour to white, so that the picture keeps the zone's hue but stands
    // out from the glow: a red of 0.3 becomes 0.5 + 0.15 = 0.65.
    zone._color = {0.5f + look.color.r / 2, 0.5f + look.color.g / 2, 0.5f + look.color.b / 2, 1};
}

std::shared_ptr<Material> BeltMaterial() {
    // Built on the first call and kept for the rest of the program, so the belts start from one
    // material and its texture is registered once.
    static const std::shared_ptr<Material> material = [] {
        constexpr int SIZE = 64;
        std::vector<uint8_t> rgba(static_cast<size_t>(SIZE * SIZE * 4));
        for (int row = 0; row < SIZE; ++row)
            for (int column = 0; column < SIZE; ++column) {
                // A chevron pointing up the picture, the way the belt runs: its arms trail down toward the edges.
                const int x = column - SIZE / 2;
                // The distance from the middle column shifts each column's pattern, which bends
                // the stripe into a chevron. Adding 2 * SIZE keeps the left side of % from going
                // negative. In row 10, column 32 gives v = 10, inside the stripe of 0 to 15;
                // column 12 has x = -20, so v = (10 - 20 + 128) % 64 = 54, outside it.
                const int v = (row - (x < 0 ? -x : x) + 2 * SIZE) % SIZE;
                const bool stripe = v < SIZE / 4;
                uint8_t* pixel = &rgba[static_cast<size_t>((row * SIZE + column) * 4)];
                pixel[0] = stripe ? 235 : 70;
                pixel[1] = stripe ? 190 : 72;
                pixel[2] = stripe ? 60 : 80;
                pixel[3] = 255;
            }
        auto* sprite = static_cast<Platform::Sprite*>(Platform::Resources::AddAsset(
            "Sprites/Arena/Belt", std::make_unique<Platform::Sprite>("Belt", SIZE, SIZE, std::move(rgba))));
        auto belt = std::make_shared<Material>("Belt", Color::white());
        belt->SetMainTexture(sprite);
        return belt;
    }();
    return material;
}

// Not looked up first, unlike the tornado and the free die: the time to live is stored in the
// template and comes from this map's spec, so each call builds a mole and registers it under the
// map's name.
GameObject* MoleTemplate(const std::string& mapName, float timeToLive) {
    std::unique_ptr<GameObject> root = GameObject::CreateTemplate("Mole");
    auto* body = root->AddComponent<Platform::Rigidbody>();
    // Kinematic and free of gravity, so the mole moves only when code moves it, and a body that
    // hits its solid capsule bounces off without pushing it.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* collider = root->AddComponent<Platform::CapsuleCollider>();
    collider->SetRadius(0.45f);
    collider->SetHeight(1.3f);
    // Half the height, 1.3 / 2 = 0.65, puts the root's origin at the mole's feet. The body mesh
    // below takes the same offset, radius and height and must change along with the collider.
    collider->SetCenter({0, 0.65f, 0});
    GameObject* look = GameObject::Create("Body", root->transform());
    look->transform()->SetLocalPosition({0, 0.65f, 0});
    AddMesh(*look, Platform::MeshBuilder::Capsule(0.45f, 1.3f),
            std::make_shared<Material>("Mole", Color{0.42f, 0.3f, 0.22f, 1}));
    GameObject* nose = GameObject::Create("Nose", root->transform());
    // The face looks down the negative z axis: the nose and the eyes sit near the body's surface,
    // which is 0.45 from its middle.
    nose->transform()->SetLocalPosition({0, 1.0f, -0.42f});
    AddMesh(*nose, Platform::MeshBuilder::Sphere(0.12f),
            std::make_shared<Material>("MoleNose", Color{1, 0.55f, 0.6f, 1}));
    for (const float side : {-0.17f, 0.17f}) {
        GameObject* eye = GameObject::Create("Eye", root->transform());
        eye->transform()->SetLocalPosition({side, 1.15f, -0.36f});
        AddMesh(*eye, Platform::MeshBuilder::Sphere(0.06f),
                std::make_shared<Material>("MoleEye", Color{0.05f, 0.05f, 0.05f, 1}));
    }
    // Its head is a reward: a die of the player's that hits it earns a free one.
    GameObject* bonus = GameObject::Create("Bonus", root->transform());
    // The trigger has a child of its own, apart from the solid capsule on the root. At head height
    // its radius of 0.85 reaches well past the body's 0.45, so a die enters it before it bounces
    // off the mole.
    auto* trigger = bonus->AddComponent<Platform::SphereCollider>();
    trigger->SetRadius(0.85f);
    trigger->SetCenter({0, 1.0f, 0});
    trigger->SetIsTrigger(true);
    bonus->AddComponent<ZoneBonus>()->_spawnTemplate = RewardDiceTemplate();
    root->AddComponent<MoleBonus>()->_timeToLive = timeToLive;
    return Platform::Resources::AddTemplate("Arena/" + mapName + "Mole", std::move(root));
}
}  // namespace

void ArenaElements::AddZone(GameObject& level, const Zone& spec) {
    const ZoneLook look = LookOf(spec.kind);
    GameObject* object = GameObject::Create(look.name, level.transform());
    // Raised by half the trigger's height, so that the box around the root reaches from the floor
    // to 1.0 above it. The pad and the sign are placed from this raised root, not from the floor.
    object->transform()->SetLocalPosition(spec.position + Vector3::up() * (ZONE_HEIGHT / 2));
    object->transform()->SetLocalEulerAngles({0, spec.rotationY, 0});
    auto* trigger = object->AddComponent<Platform::BoxCollider>();
    trigger->SetSize({ZONE_SIZE, ZONE_HEIGHT, ZONE_SIZE});
    trigger->SetIsTrigger(true);
    ZoneBonus* zone = AddZoneComponent(*object, spec.kind);

    GameObject* pad = GameObject::Create("Pad", object->transform());
    // Minus half the height undoes the root's lift, and the extra 0.02 keeps the plate clear of
    // the floor, where two surfaces in one plane would flicker.
    pad->transform()->SetLocalPosition({0, -ZONE_HEIGHT / 2 + 0.02f, 0});
    Platform::MeshRenderer* renderer = AddMesh(*pad, Platform::MeshBuilder::Box({ZONE_SIZE, 0.02f, ZONE_SIZE}),
                                               SeeThrough(look.name, {look.color.r, look.color.g, look.color.b, 0.7f}));
    renderer->castShadows = false;
    // The bounce sits on the pad because a change of scale on the root would reach the trigger and
    // the sign as well.
    auto* bounce = pad->AddComponent<BounceScale>();
    bounce->_delta = 0.06f;
    bounce->_duration = 0.8f;
    AddSign(*object, *zone, look);
}

void ArenaElements::AddBelt(GameObject& level, const Belt& spec) {
    GameObject* object = GameObject::Create("Conveyor", level.transform());
    // The belt's surface just over the floor, its slab below it.
    object->transform()->SetLocalPosition(spec.position + Vector3::up() * BELT_THICKNESS);
    object->transform()->SetLocalEulerAngles({0, spec.rotationY, 0});
    // The plane and the slab are both one unit square and get their real size from this scale,
    // across on x and along on z. The y scale stays 1 so that the slab keeps its thickness.
    object->transform()->SetLocalScale({spec.size.x, 1, spec.size.y});
    auto* slab = object->AddComponent<Platform::BoxCollider>();
    slab->SetSize({1, BELT_THICKNESS, 1});
    // Lowered by half its thickness, so the slab's top is level with the visible plane: with the
    // object at 0.04 it fills the height from 0 to 0.04.
    slab->SetCenter({0, -BELT_THICKNESS / 2, 0});
    Platform::MeshRenderer* renderer = AddMesh(*object, Platform::MeshBuilder::Plane(1, 1), BeltMaterial());
    renderer->castShadows = false;
    // The stripes keep their length however long the belt; the plane's texture runs down its forward axis, so the
    // scale turns it round to scroll the way the belt pushes.
    renderer->material()->mainTextureScale = {1, -spec.size.y / BELT_STRIPE};
    object->AddComponent<Conveyor>()->_scrollSpeed = spec.speed;
}

void ArenaElements::AddMoles(GameObject& level, const std::string& mapName, const Moles& spec) {
    GameObject* object = GameObject::Create("MoleHoles", level.transform());
    auto* spawner = object->AddComponent<MoleSpawner>();
    // One template serves all the holes of this map.
    spawner->_mole = MoleTemplate(mapName, spec.timeToLive);
    spawner->_interval = spec.interval;
    spawner->_holes = spec.holes;
    const auto hole = std::make_shared<Material>("MoleHole", Color{0.2f, 0.14f, 0.1f, 1});
    for (const Vector3& at : spec.holes) {
        GameObject* mark = GameObject::Create("Hole", object->transform());
        // The parent is left unmoved under the level, so a hole's position can be used unchanged
        // as the mark's local position; the small lift keeps the disc's top visible above the
        // floor.
        mark->transform()->SetLocalPosition(at + Vector3::up() * 0.01f);
        AddMesh(*mark, Platform::MeshBuilder::Cylinder(0.6f, 0.02f), hole)->castShadows = false;
    }
}

}  // namespace Orvane::Content
