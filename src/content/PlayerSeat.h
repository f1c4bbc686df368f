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
// object of resources/MainScene.json; needs the game and the die templates to exist. The camera sits on the
// character's view (CharacterView) and the hands on the camera, so that turning the character turns the view, and
// neither a turn nor a shake moves the hands on the screen.
class PlayerSeat {
public:
    static Player* Build(const ResourceObject& settings, Platform::GameObject& camera);
};

}  // namespace Orvane::Content
