#pragma once

#include <memory>

#include "content/MonsterRoster.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// The particle effects of the monsters: one-shot templates that remove themselves when done, and the buff auras
// that live on the monster itself.
class MonsterEffects {
public:
    // Sparks, white turning to the monster's colour, in every direction.
    static std::unique_ptr<Platform::GameObject> Hit(const MonsterSpec& spec);
    // A burst rising from the ground in the monster's colour, in a swelling white puff.
    static std::unique_ptr<Platform::GameObject> Death(const MonsterSpec& spec);
    // The grey cloud of an evolution.
    static std::unique_ptr<Platform::GameObject> SmokeExplo();
    // The golden sparkle of a strong monster appearing.
    static std::unique_ptr<Platform::GameObject> Invocation();

    // Green motes rising around the monster once, as it heals.
    static Platform::ParticleSystem* AddHeal(Platform::GameObject& monster);
    // A shell of blue glints around the monster while its shield holds.
    static Platform::ParticleSystem* AddShield(Platform::GameObject& monster, float height);
    // Red embers streaming up from the monster while it rages.
    static Platform::ParticleSystem* AddRage(Platform::GameObject& monster, float height);
};

}  // namespace Orvane::Content
