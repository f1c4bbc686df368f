#pragma once

#include "content/ResourceObject.h"

namespace Orvane {
class Character;
class Game;
}  // namespace Orvane

namespace Orvane::Content {

// The menus of the main scene, each on its own canvas above the in-game overlay, handed to the game's menu
// references: home, in-game, lose, win and the reward pop-up. Needs the game, the language service and the player's
// character (the tutorial finger starts from its hands). Values from the "menus" object of resources/MainScene.json.
class Menus {
public:
    static void Build(const ResourceObject& settings, Game& game, const Character& character);
};

}  // namespace Orvane::Content
