#include "dice/TrajectoryPreview.h"

#include "core/Cam.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace Orvane {

using Platform::Vector3;

void TrajectoryPreview::Start() { HideLine(); }

void TrajectoryPreview::UpdateTrajectory(const Vector3& force, float gravity, const Vector3& startPoint) {
    const Platform::Camera* camera = CAM ? CAM->nqCamera.Get() : nullptr;
    const Vector3 forward = camera != nullptr ? camera->transform()->forward() : Vector3::forward();
    const Vector3 right = camera != nullptr ? camera->transform()->right() : Vector3::right();
    const float dt = Platform::Time::fixedDeltaTime();
    // The die falls under the world's gravity and its own extra pull together: the line shows the flight it flies.
    const auto* world = Platform::Scene::Active() != nullptr
                            ? Platform::Scene::Active()->FindSystem<Platform::PhysicsWorld>()
                            : nullptr;
    const float fall = (world != nullptr ? -world->gravity().y : -Platform::PhysicsWorld::DEFAULT_GRAVITY.y) + gravity;
    _linePoints.clear();
    for (int i = 0; i < SEGMENT_COUNT; ++i) {
        const float t = static_cast<float>(i) / SEGMENT_COUNT;
        const float f = dt * force.z * t;
        const float u = dt * force.y * t - 0.5f * fall * t * t;
        const float r = dt * force.x * t;
        // Offsets from the die itself, so that the line starts where the die is whichever way the camera looks.
        _linePoints.push_back(startPoint + forward * f + Vector3::up() * u + right * r);
    }
    if (_lr) _lr->SetPositions(_linePoints);
}

void TrajectoryPreview::HideLine() {
    if (_lr) _lr->SetPositionCount(0);
}

}  // namespace Orvane
