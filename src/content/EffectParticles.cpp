/*
 * Turns a ParticleLook into a working particle system, either as a template that ends itself or as
 * a child of an existing object that waits to be played. Both ways go through Apply, so a new
 * field of the look has to be copied there to have an effect.
 */
#include "content/EffectParticles.h"

#include "content/MonsterEffectLifetime.h"
#include "platform/scene/Transform.h"

namespace Orvane::Content {

using Platform::GameObject;

namespace {
// The particles leave a little after the last one has faded.
constexpr float LIFETIME_MARGIN = 0.2f;

// A quarter turn about x brings the forward axis from level to straight up. The angles are local,
// so a tilted parent tilts the effect too.
void PointUp(GameObject& object) { object.transform()->SetLocalEulerAngles({-90, 0, 0}); }
}  // namespace

void EffectParticles::Apply(Platform::ParticleSystem& particles, const ParticleLook& look) {
    particles.looping = look.looping;
    particles.duration = look.duration;
    particles.emissionRate = look.rate;
    particles.burstCount = look.burst;
    particles.startLifetime = look.lifetime;
    particles.startSpeed = look.speed;
    particles.startSize = look.size;
    particles.endSizeMultiplier = look.endSize;
    particles.startColor = look.start;
    particles.endColor = look.end;
    particles.gravityModifier = look.gravity;
    particles.shapeAngle = look.angle;
    particles.shapeRadius = look.radius;
}

std::unique_ptr<GameObject> EffectParticles::OneShot(const std::string& name, const ParticleLook& look, bool upward) {
    std::unique_ptr<GameObject> effect = GameObject::CreateTemplate(name);
    if (upward) PointUp(*effect);
    Apply(*effect->AddComponent<Platform::ParticleSystem>(), look);
    // The last particle may start as emission ends and then lives its full lifetime: the default
    // look gives 0.1 + 1 + 0.2 = 1.3 seconds.
    effect->AddComponent<MonsterEffectLifetime>()->lifetime = look.duration + look.lifetime + LIFETIME_MARGIN;
    return effect;
}

Platform::ParticleSystem* EffectParticles::Attach(GameObject& owner, const std::string& name,
                                                  const ParticleLook& look, const Platform::Vector3& localPosition,
                                                  bool upward) {
    GameObject* object = GameObject::Create(name, owner.transform());
    object->transform()->SetLocalPosition(localPosition);
    if (upward) PointUp(*object);
    auto* particles = object->AddComponent<Platform::ParticleSystem>();
    Apply(*particles, look);
    particles->playOnAwake = false;
    return particles;
}

}  // namespace Orvane::Content
