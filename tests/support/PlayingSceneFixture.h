#pragma once

#include "content/MainScene.h"
#include "core/Game.h"
#include "dice/TrajectoryPreview.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// The whole main scene, its first level built, with a game being played.
class PlayingSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
        StepFrames(1);
        NQBehaviour::GAME->SetState(Game::States::Playing);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }
};

}  // namespace Orvane::Testing
