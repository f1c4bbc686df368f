#pragma once

#include "core/Game.h"
#include "core/NQBehaviour.h"

namespace Orvane::Content {

// The sounds of the game as a whole: the theme music from the start, a jingle when a game is won or lost.
class GameSounds : public NQBehaviour {
public:
    static constexpr const char* THEME = "Theme";
    static constexpr float MUSIC_VOLUME = 0.45f;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChange(Game::States state);
};

}  // namespace Orvane::Content
