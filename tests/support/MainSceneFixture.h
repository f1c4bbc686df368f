#pragma once

#include "content/MainScene.h"
#include "dice/TrajectoryPreview.h"
#include "support/GameSceneFixture.h"

namespace Orvane::Testing {

// The whole main scene, built as the game builds it, at Home before its first frame.
class MainSceneFixture : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        ASSERT_TRUE(Content::MainScene::Build());
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        TrajectoryPreview::ResetInstance();
    }
};

}  // namespace Orvane::Testing
