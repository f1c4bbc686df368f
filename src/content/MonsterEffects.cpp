/*
 * Describes each monster effect as a set of particle values and leaves the construction to
 * EffectParticles. One-shot effects come back as templates the caller owns, while the auras are
 * attached to the given monster and returned as particle systems for it to hold. The values are
 * designated initializers, so they must follow the field order of ParticleLook, and a field left
 * out keeps its default.
 */
#include "content/MonsterEffects.h"

#include "content/EffectParticles.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;

// At speed 4.5 for 0.3 seconds a spark covers about 1.35 units before gravity counts, which keeps
// the flash close to the point of impact.
std::unique_ptr<GameObject> MonsterEffects::Hit(const MonsterSpec& spec) {
    // White-hot sparks cooling to the monster's colour: bright enough to read over any floor.
    return EffectParticles::OneShot(spec.name + "Hit",
                                    {.burst = 12, .lifetime = 0.3f, .speed = 4.5f, .size = 0.22f, .endSize = 0.25f,
                                     .start = Color{1, 1, 0.85f, 1}, .end = EffectParticles::Faded(spec.color),
                                     .gravity = 0.6f, .angle = 180},
                                    false);
}

std::unique_ptr<GameObject> MonsterEffects::Death(const MonsterSpec& spec) {
    // A fountain in the monster's colour inside a white puff that swells to several times the monster's size.
    const ParticleLook fountain{.burst = 40, .lifetime = 0.9f, .speed = 5.0f, .size = 0.6f, .endSize = 0.4f,
                                .start = EffectParticles::Opaque(spec.color), .end = Color{1, 1, 1, 0},
                                .gravity = 0.8f, .angle = 60, .radius = 0.4f};
    // The negative gravity lets the puff drift upward while the fountain's positive gravity pulls
    // its particles back down.
    const ParticleLook puff{.burst = 30, .lifetime = 1.0f, .speed = 2.5f, .size = 1.5f, .endSize = 2.2f,
                            .start = Color{1, 1, 1, 1}, .end = Color{0.9f, 0.9f, 0.9f, 0}, .gravity = -0.1f,
                            .angle = 180, .radius = 0.4f};
    std::unique_ptr<GameObject> effect = EffectParticles::OneShot(spec.name + "Death", fountain, true);
    // One particle system carries one look, so the puff gets its own on a child object, which goes
    // wherever the effect goes.
    GameObject* cloud = GameObject::Create("Puff", effect->transform());
    EffectParticles::Apply(*cloud->AddComponent<Platform::ParticleSystem>(), puff);
    return effect;
}

// Takes no spec because the cloud is the same for the whole roster; slow particles and slightly
// negative gravity make it hang and lift.
std::unique_ptr<GameObject> MonsterEffects::SmokeExplo() {
    return EffectParticles::OneShot("SmokeExplo",
                                    {.burst = 24, .lifetime = 0.9f, .speed = 1.6f, .size = 0.45f, .endSize = 2.2f,
                                     .start = Color{0.75f, 0.75f, 0.78f, 0.9f}, .end = Color{0.6f, 0.6f, 0.62f, 0},
                                     .gravity = -0.05f, .angle = 180},
                                    false);
}

// The narrow angle and the negative gravity send the sparkle upward as a column, and the end
// colour has zero alpha, so it fades out.
std::unique_ptr<GameObject> MonsterEffects::Invocation() {
    return EffectParticles::OneShot("Invocation",
                                    {.burst = 20, .lifetime = 0.9f, .speed = 2.2f, .size = 0.16f, .endSize = 0.1f,
                                     .start = Color{1, 0.86f, 0.3f, 1}, .end = Color{1, 1, 0.8f, 0},
                                     .gravity = -0.2f, .angle = 35},
                                    true);
}

// The burst gives 14 motes at once and the rate adds about 15 more over the half second. The last
// of them are gone about 1.4 seconds after the start. The origin lies just above the feet, so they
// rise past the body.
Platform::ParticleSystem* MonsterEffects::AddHeal(GameObject& monster) {
    return EffectParticles::Attach(monster, "FxHeal",
                                   {.burst = 14, .rate = 30, .duration = 0.5f, .lifetime = 0.9f, .speed = 1.2f,
                                    .size = 0.16f, .endSize = 0.4f, .start = Color{0.45f, 1, 0.5f, 1},
                                    .end = Color{0.8f, 1, 0.8f, 0}, .gravity = -0.15f, .angle = 30,
                                    .radius = 0.5f},
                                   {0, 0.1f, 0}, true);
}

// With 40 glints a second living half a second each, about 20 are visible at a time. Each drifts
// only about 0.075 units, so they stay near the radius of 0.75 and read as a shell. The centre is
// at half the model's height.
Platform::ParticleSystem* MonsterEffects::AddShield(GameObject& monster, float height) {
    return EffectParticles::Attach(monster, "FxShield",
                                   {.rate = 40, .looping = true, .duration = 1, .lifetime = 0.5f, .speed = 0.15f,
                                    .size = 0.12f, .endSize = 0.5f, .start = Color{0.55f, 0.8f, 1, 0.9f},
                                    .end = Color{0.3f, 0.55f, 1, 0}, .angle = 180, .radius = 0.75f},
                                   {0, height * 0.5f, 0}, false);
}

// Emission starts at the top of the model, and 28 embers a second living 0.6 seconds keep about 17
// in the air.
Platform::ParticleSystem* MonsterEffects::AddRage(GameObject& monster, float height) {
    return EffectParticles::Attach(monster, "FxRage",
                                   {.rate = 28, .looping = true, .duration = 1, .lifetime = 0.6f, .speed = 2.0f,
                                    .size = 0.14f, .endSize = 0.2f, .start = Color{1, 0.3f, 0.12f, 1},
                                    .end = Color{1, 0.8f, 0.2f, 0}, .gravity = -0.1f, .angle = 18,
                                    .radius = 0.35f},
                                   {0, height, 0}, true);
}

}  // namespace Orvane::Content
