/*
 * Makes the landing effects from a table of particle looks and hands them to the dice. Wire asks
 * for a template per buff; each is looked up by path first, and built from its table row and
 * registered only when absent. All wired dice therefore point at the same six templates.
 */
#include "content/BuffEffects.h"

#include <array>
#include <string>

#include "combat/BuffDice.h"
#include "content/BuffCatalog.h"
#include "content/EffectParticles.h"
#include "platform/resources/Resources.h"

namespace Orvane::Content {

using Platform::Color;
using Platform::GameObject;

namespace {

struct BuffLook {
    Buff buff;
    // Fields that a row leaves out keep the defaults of ParticleLook. Each end colour has alpha 0,
    // so the particles fade out, and the heal's negative gravity is what lets its motes rise.
    ParticleLook particles;
    // False for just the two looks with an angle of 180, the shield and the grow.
    bool upward;
};

// Each in its buff's icon colour: sparks for the sword, rising motes for the heal, a shell for the shield, low
// streaks for the sprint, swelling puffs for the grow, a golden fountain for the rarity.
const std::array<BuffLook, 6> LOOKS{{
    {Buff::Sword,
     {.burst = 30, .lifetime = 0.6f, .speed = 6, .size = 0.12f, .endSize = 0.4f, .start = Color{1, 0.35f, 0.25f, 1},
      .end = Color{0.86f, 0.24f, 0.2f, 0}, .gravity = 0.8f, .angle = 60},
     true},
    {Buff::Heal,
     {.burst = 26, .lifetime = 1.2f, .speed = 2.5f, .size = 0.25f, .endSize = 2.4f,
      .start = Color{0.4f, 0.9f, 0.45f, 1}, .end = Color{0.8f, 1, 0.8f, 0}, .gravity = -0.2f, .angle = 25,
      .radius = 1.5f},
     true},
    {Buff::Shield,
     {.burst = 36, .lifetime = 0.8f, .speed = 1, .size = 0.35f, .endSize = 4.5f, .start = Color{0.45f, 0.7f, 1, 0.9f},
      .end = Color{0.24f, 0.5f, 0.9f, 0}, .angle = 180, .radius = 1},
     false},
    {Buff::Sprint,
     {.burst = 40, .lifetime = 0.5f, .speed = 7, .size = 0.1f, .endSize = 0.3f, .start = Color{1, 0.8f, 0.3f, 1},
      .end = Color{0.96f, 0.68f, 0.14f, 0}, .gravity = 0.5f, .angle = 85},
     true},
    {Buff::Grow,
     {.burst = 12, .lifetime = 1, .speed = 0.6f, .size = 0.5f, .endSize = 7, .start = Color{0.7f, 0.5f, 0.95f, 0.8f},
      .end = Color{0.58f, 0.34f, 0.86f, 0}, .angle = 180, .radius = 0.5f},
     false},
    {Buff::Rarity,
     {.burst = 50, .lifetime = 1.3f, .speed = 8, .size = 0.18f, .endSize = 0.3f, .start = Color{1, 0.92f, 0.45f, 1},
      .end = Color{0.95f, 0.8f, 0.22f, 0}, .gravity = 0.6f, .angle = 12},
     true},
}};

// Null when the buff has no look, and then nothing is registered. The pointer returned is the
// registry's, since ownership of the new object moves there.
GameObject* TemplateOf(Buff buff) {
    const std::string path = std::string(BuffEffects::FOLDER) + std::string(BuffCatalog::NameOf(buff));
    if (auto* registered = Platform::Resources::Load<GameObject>(path)) return registered;
    std::unique_ptr<GameObject> effect = BuffEffects::Make(buff);
    return effect ? Platform::Resources::AddTemplate(path, std::move(effect)) : nullptr;
}

}  // namespace

// Each call builds a new object that belongs to the caller and is not registered; sharing happens
// in TemplateOf.
std::unique_ptr<GameObject> BuffEffects::Make(Buff buff) {
    for (const BuffLook& look : LOOKS)
        if (look.buff == buff)
            return EffectParticles::OneShot(std::string(BuffCatalog::NameOf(buff)), look.particles, look.upward);
    return nullptr;
}

void BuffEffects::Wire(BuffDice& dice) {
    dice._fxSword = TemplateOf(Buff::Sword);
    dice._fxHeal = TemplateOf(Buff::Heal);
    dice._fxShield = TemplateOf(Buff::Shield);
    dice._fxSprint = TemplateOf(Buff::Sprint);
    dice._fxGrow = TemplateOf(Buff::Grow);
    dice._fxRarity = TemplateOf(Buff::Rarity);
}

}  // namespace Orvane::Content
