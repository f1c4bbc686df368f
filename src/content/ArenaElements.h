#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"

namespace Orvane::Content {

// The interactive elements a level layout places on its arena: bonus zones, conveyor belts and mole holes, built
// under the level template, and the templates they spawn (the tornado, the free die, the moles).
class ArenaElements {
public:
    static constexpr const char* TORNADO_TEMPLATE = "Arena/Tornado";
    static constexpr const char* REWARD_DICE_TEMPLATE = "Arena/RewardDice";

    enum class ZoneKind { Tornado, Reward, Multiplier, Evolve };
    struct Zone {
        ZoneKind kind = ZoneKind::Reward;
        Platform::Vector3 position;  // on the floor
        float rotationY = 0;         // a multiplier zone pushes its copy toward its back
    };
    struct Belt {
        Platform::Vector3 position;
        Platform::Vector2 size{2, 6};  // across and along
        float rotationY = 0;           // the belt runs along its forward axis
        float speed = 0.1f;
    };
    struct Moles {
        std::vector<Platform::Vector3> holes;
        float interval = 6;
        float timeToLive = 4;
    };

    // The side of the square pad a zone covers.
    static constexpr float ZONE_SIZE = 2.2f;

    static void AddZone(Platform::GameObject& level, const Zone& zone);
    static void AddBelt(Platform::GameObject& level, const Belt& belt);
    // `mapName` names the level's own mole template.
    static void AddMoles(Platform::GameObject& level, const std::string& mapName, const Moles& moles);
};

}  // namespace Orvane::Content
