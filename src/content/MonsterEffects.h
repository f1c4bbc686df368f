#pragma once

#include <memory>

#include "content/MonsterRoster.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// Templates of the one-shot particle effects of the monsters, each removing itself when done.
class MonsterEffects {
public:
    // Sparks in the monster's colour, in every direction.
    static std::unique_ptr<Platform::GameObject> Hit(const MonsterSpec& spec);
    // A burst rising from the ground in the monster's colour.
    static std::unique_ptr<Platform::GameObject> Death(const MonsterSpec& spec);
    // The grey cloud of an evolution.
    static std::unique_ptr<Platform::GameObject> SmokeExplo();
    // The golden sparkle of a strong monster appearing.
    static std::unique_ptr<Platform::GameObject> Invocation();
};

}  // namespace Orvane::Content
