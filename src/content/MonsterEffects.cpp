#include "content/MonsterEffects.h"

#include "content/MonsterEffectLifetime.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Transform.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;
using Platform::ParticleSystem;

namespace {

struct Burst {
    int count;
    float lifetime;
    float speed;
    float size;
    float endSize;
    Color start;
    Color end;
    float gravity;
    float angle;
};

// A one-shot burst; an upward burst points the emission cone (the object's forward) at the sky.
std::unique_ptr<GameObject> Make(const std::string& name, const Burst& burst, bool upward) {
    std::unique_ptr<GameObject> effect = GameObject::CreateTemplate(name);
    if (upward) effect->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->looping = false;
    particles->duration = 0.1f;
    particles->emissionRate = 0;
    particles->burstCount = burst.count;
    particles->startLifetime = burst.lifetime;
    particles->startSpeed = burst.speed;
    particles->startSize = burst.size;
    particles->endSizeMultiplier = burst.endSize;
    particles->startColor = burst.start;
    particles->endColor = burst.end;
    particles->gravityModifier = burst.gravity;
    particles->shapeAngle = burst.angle;
    particles->shapeRadius = 0.2f;
    effect->AddComponent<MonsterEffectLifetime>()->lifetime = burst.lifetime + 0.2f;
    return effect;
}

Color Opaque(const Color& c) { return {c.r, c.g, c.b, 1}; }
Color Faded(const Color& c) { return {c.r, c.g, c.b, 0}; }

}  // namespace

std::unique_ptr<GameObject> MonsterEffects::Hit(const MonsterSpec& spec) {
    return Make(spec.name + "Hit", {10, 0.35f, 3.5f, 0.14f, 0.3f, Opaque(spec.color), Faded(spec.color), 0.6f, 180},
                false);
}

std::unique_ptr<GameObject> MonsterEffects::Death(const MonsterSpec& spec) {
    return Make(spec.name + "Death", {28, 0.8f, 3.0f, 0.3f, 0.2f, Opaque(spec.color), Color{1, 1, 1, 0}, 0.4f, 70},
                true);
}

std::unique_ptr<GameObject> MonsterEffects::SmokeExplo() {
    return Make("SmokeExplo", {24, 0.9f, 1.6f, 0.45f, 2.2f, Color{0.75f, 0.75f, 0.78f, 0.9f},
                               Color{0.6f, 0.6f, 0.62f, 0}, -0.05f, 180},
                false);
}

std::unique_ptr<GameObject> MonsterEffects::Invocation() {
    return Make("Invocation", {20, 0.9f, 2.2f, 0.16f, 0.1f, Color{1, 0.86f, 0.3f, 1}, Color{1, 1, 0.8f, 0}, -0.2f, 35},
                true);
}

}  // namespace Orvane::Content
