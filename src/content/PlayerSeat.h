#pragma once

#include "content/ResourceObject.h"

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
// object of resources/MainScene.json; needs the game and the die templates to exist. The camera and the hands sit on
// the character's view (CharacterView), so that turning the character turns the view and the hands stay where they
// are on the screen.
class PlayerSeat {
public:
    static Player* Build(const ResourceObject& settings, Platform::GameObject& camera);
};

}  // namespace Orvane::Content
