#pragma once

#include "content/ResourceObject.h"

namespace Orvane {
class BuffDatas;
class Character;
class Game;
class MonsterDatas;
}  // namespace Orvane

namespace Orvane::Content {

// The menus of the main scene, each on its own canvas above the in-game overlay, handed to the game's menu
// references: home, in-game, lose, win, the reward pop-up and the customization screen. Needs the game, the language
// service, the player's character (the tutorial finger starts from its hands) and the catalogs (the customization
// screen's cells are theirs). Values from the "menus" object of resources/MainScene.json.
class Menus {
public:
    static void Build(const ResourceObject& settings, Game& game, const Character& character, MonsterDatas* monsters,
                      BuffDatas* buffs);
};

}  // namespace Orvane::Content
