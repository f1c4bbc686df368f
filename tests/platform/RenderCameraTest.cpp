/*
 * Checks that a camera's projections agree with one another: world to screen and back, the
 * matrices used for drawing, and the pixel size taken from the screen or a target texture. The
 * first two tests run every pose against the same points and skip those not beyond the near plane.
 * The screen size is global, so teardown restores the reference size.
 */
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

class RenderCameraTest : public Testing::SceneFixture {
protected:
    Camera* MakeCamera(const Vector3& position, const Vector3& euler, float fieldOfView) {
        GameObject* object = Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        Camera* camera = object->AddComponent<Camera>();
        camera->fieldOfView = fieldOfView;
        return camera;
    }
    void TearDown() override {
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
        SceneFixture::TearDown();
    }
};

struct Pose {
    Vector3 position, euler;
    float fieldOfView;
};
// The second pose turns about all three axes, which shows sign and order mistakes that a straight
// view would hide.
const Pose POSES[] = {{{0, 14, -15}, {48, 0, 0}, 50}, {{3, 2, 1}, {-20, 135, 10}, 75}, {{0, 0, 0}, {0, 0, 0}, 30}};
const Vector3 POINTS[] = {{0, 0, 0}, {-6, 0, 10}, {5, 1.5f, -8}, {0.5f, -2, 30}};

TEST_F(RenderCameraTest, TheRayThroughAProjectedPointPassesThroughThePoint) {
    for (const Pose& pose : POSES) {
        Camera* camera = MakeCamera(pose.position, pose.euler, pose.fieldOfView);
        for (const Vector3& point : POINTS) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            if (screen.z <= camera->nearClipPlane) continue;  // behind the camera: no ray goes there
            const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
            // Projects the point onto the ray. This is a distance only because the direction has
            // unit length, and GetPoint then gives the nearest place on the ray.
            const float along = Vector3::Dot(point - ray.origin, ray.direction);
            EXPECT_GT(along, 0);
            EXPECT_LT(Vector3::Distance(ray.GetPoint(along), point), 1e-3f) << point.x << " " << point.y;
            // The z of a screen point is its depth, which is what lets the point be taken back to
            // the world.
            EXPECT_LT(Vector3::Distance(camera->ScreenToWorldPoint(screen), point), 1e-3f);
        }
    }
}

TEST_F(RenderCameraTest, TheDrawingMatricesPutPointsWhereWorldToScreenPointSays) {
    Screen::SetSize(640, 1380);
    for (const Pose& pose : POSES) {
        Camera* camera = MakeCamera(pose.position, pose.euler, pose.fieldOfView);
        // The right-hand matrix applies first: world to camera, then camera to clip space.
        const Matrix4x4 clip = camera->projectionMatrix() * camera->worldToCameraMatrix();
        for (const Vector3& point : POINTS) {
            const Vector3 screen = camera->WorldToScreenPoint(point);
            if (screen.z <= camera->nearClipPlane) continue;
            const Vector3 ndc = clip.MultiplyPoint(point);
            // Maps -1..1 to pixels: an ndc.x of 0 becomes 320, the middle of 640.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * 640, screen.x, 0.05f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * 1380, screen.y, 0.05f);
            EXPECT_GT(ndc.z, -1);
            EXPECT_LT(ndc.z, 1);
        }
    }
}

TEST_F(RenderCameraTest, ScreenPointsFollowTheScreenOrTheTargetTexture) {
    Camera* camera = MakeCamera({0, 0, -10}, {0, 0, 0}, 60);
    Screen::SetSize(400, 800);
    // The centre of the view is the middle of the screen, right is +x and up is +y.
    const Vector3 center = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(center.x, 200, 1e-3f);
    EXPECT_NEAR(center.y, 400, 1e-3f);
    // The camera stands at z = -10, so the origin is 10 units in front of it.
    EXPECT_NEAR(center.z, 10, 1e-4f);
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 200);
    EXPECT_GT(camera->WorldToScreenPoint({0, 1, 0}).y, 400);

    // The texture's size now replaces the 400 x 800 screen, which moves the centre from x = 200 to
    // 128.
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    EXPECT_EQ(camera->pixelWidth(), 256);
    EXPECT_EQ(camera->pixelHeight(), 128);
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 0, 0}).x, 128, 1e-3f);
}

}  // namespace
}  // namespace Orvane::Platform
