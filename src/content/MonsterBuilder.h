#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/MonsterRoster.h"
#include "platform/scene/GameObject.h"

namespace Orvane {
class MonsterDatas;
}

namespace Orvane::Content {

// Turns the monster roster into the templates "Monsters/<Name>" with their icons "Sprites/Monsters/<Name>", and
// fills the monster catalog from them.
class MonsterBuilder {
public:
    static constexpr const char* TEMPLATE_FOLDER = "Monsters/";
    static constexpr const char* SPRITE_FOLDER = "Sprites/Monsters/";
    static constexpr const char* DISK_SPRITE = "Sprites/MonsterDisk";
    static constexpr const char* EFFECT_FOLDER = "Effects/Monsters/";

    // Reads the roster from the resources and registers every monster; how many (0 when the roster is malformed).
    static int RegisterAll();
    // Registers the monsters of `roster` (already validated) and links each to its evolution.
    static int Register(const std::vector<MonsterSpec>& roster);
    // One catalog record per registered roster monster, in roster order; false (logged) when the roster is
    // malformed or a monster was not registered.
    static bool FillCatalog(MonsterDatas& catalog);
};

}  // namespace Orvane::Content
