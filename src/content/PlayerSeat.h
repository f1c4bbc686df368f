#pragma once

#include <nlohmann/json.hpp>

namespace Orvane {
class Player;
}

namespace Orvane::Platform {
class GameObject;
}

namespace Orvane::Content {

// The player's side of the main scene: the Player with its Character standing at the player's end of the arena,
// the two hands whose held dice show at the bottom of the screen (left: monster dice, right: buff dice), each with
// its Clock and Animator, the die templates of the character, and the decoy beside it. Values from the "player"
// object of resources/MainScene.json; needs the game and the die templates to exist. The camera is the character's
// eyes: it goes on a rig under the character, so that turning the character turns the view and the hands stay where
// they are on the screen.
class PlayerSeat {
public:
    static Player* Build(const nlohmann::json& settings, Platform::GameObject& camera);
};

}  // namespace Orvane::Content
