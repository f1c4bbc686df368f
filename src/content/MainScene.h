#pragma once

namespace Orvane::Content {

// Builds the main scene into the active scene: the game, the progress store, the map loader, the camera, the
// player's seat (character, hands, decoy) and the in-game overlay, and registers the level templates. Returns false
// (with the reason in the log) when content is unusable.
class MainScene {
public:
    static bool Build();
};

}  // namespace Orvane::Content
