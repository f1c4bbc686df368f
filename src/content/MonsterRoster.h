#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace Orvane::Content {

// How a monster's procedural model is put together.
struct MonsterLook {
    std::string body = "capsule";  // capsule, sphere or box
    float size = 1;                // uniform scale of the whole monster
    int legs = 0;                  // 0, 2 or 4
    bool arms = false;
    bool ears = false;
    bool horns = false;
    bool wings = false;
    bool tail = false;
    bool crown = false;
    int eyes = 2;      // 1: one big eye in the middle of the face
    float hover = 0;   // height (before size) at which a flier floats over its ring
};

// One monster of resources/Monsters/Roster.json.
struct MonsterSpec {
    std::string name;
    int key = 0;
    int evolveKey = -1;  // -1: no evolution
    int monsterId = 0;
    int difficulty = 0;
    float hp = 3;
    float range = 5;
    float attackSpeed = 1;
    int damages = 1;
    float speed = 2;   // navigation agent, before the monster doubles it
    float radius = 0.5f;
    Platform::Color color;
    std::string icon = "circle";  // circle, triangle, square, diamond, cross, star, moon, eye, claw, hexagon or leaf
    MonsterLook look;
    // The starting values of the monster's inventory cell on the customization screen; an evolved monster shares its
    // base monster's cell, so only base monsters carry them.
    int cost = 0;
    int stock = -1;  // -1: unlimited
};

class MonsterRoster {
public:
    static constexpr const char* PATH = "Monsters/Roster";
    static constexpr int NO_EVOLUTION = -1;

    // The roster from its text; none, with a log line naming the faulty monster, when anything is malformed.
    static std::optional<std::vector<MonsterSpec>> Parse(const std::string& rosterJson);
    // The roster file among the resources.
    static std::optional<std::vector<MonsterSpec>> Load();
};

}  // namespace Orvane::Content
