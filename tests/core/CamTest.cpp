/*
 * Starts each camera shake by its method name and follows the camera frame by frame, first to see
 * it move and then to see it settle. The camera begins at (3, 4, 5) to show that a shake ends at
 * zero, not where it began.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"
#include "support/GameSceneFixture.h"

namespace Orvane {
namespace {

class CamTest : public Testing::GameSceneFixture {};

TEST_F(CamTest, EveryShakeMovesTheCameraThenLeavesItAtItsBasePosition) {
    BuildServices(0);
    Platform::Transform* camera = cam->nqCamera->transform();
    struct Case {
        const char* method;
        float duration;
    };
    for (const Case& c : {Case{"CamShakeMini", 0.1f}, Case{"CamShakeLight", 0.2f}, Case{"CamShakeHeavy", 0.5f},
                          Case{"CamShake", 1.0f}}) {
        Platform::Random::InitState(7);
        camera->SetLocalPosition({3, 4, 5});
        ASSERT_TRUE(cam->CallMethod(c.method));
        float largest = 0;
        // Stops one frame short of the end: 0.1 seconds at 60 frames a second gives 5 frames. The
        // 3 frames after the loop then carry the shake past its end.
        for (int frame = 0; frame < static_cast<int>(c.duration * 60) - 1; ++frame) {
            StepFrames(1);
            largest = std::max(largest, (camera->localPosition() - Platform::Vector3{3, 4, 5}).magnitude());
        }
        EXPECT_GT(largest, 0.0f) << c.method;
        StepFrames(3);
        EXPECT_EQ(camera->localPosition(), Platform::Vector3::zero()) << c.method << ": the resting position is zero";
    }
}

}  // namespace
}  // namespace Orvane
