#pragma once

#include "core/Game.h"
#include "support/MainSceneFixture.h"

namespace Orvane::Testing {

// The whole main scene, its first level built, with a game being played.
class PlayingSceneFixture : public MainSceneFixture {
protected:
    void SetUp() override {
        MainSceneFixture::SetUp();
        if (HasFatalFailure()) return;
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
    }
};

}  // namespace Orvane::Testing
