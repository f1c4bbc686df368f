/*
 * Runs camera shakes as tweens on the camera's transform, and maps method names to the shake
 * presets so that one can be asked for by name; unknown names go on to the base class.
 */
#include "core/Cam.h"

#include "platform/tween/Tweens.h"

namespace Orvane {

void Cam::CamShake(float duration, float strength) {
    Platform::Camera* camera = nqCamera.Get();
    if (camera == nullptr) return;
    Platform::Transform* cameraTransform = camera->transform();
    // The callback runs later, when the camera may be gone, so it holds a Ref and tests it.
    const Platform::Ref<Platform::Camera> shaken = camera;
    const Platform::Vector3 basePos = _basePos;
    Platform::Tweens::ShakePosition(cameraTransform, duration, strength, 10, 90, true, Platform::ShakeRandomness::Full)
        .OnComplete([shaken, basePos] {
            if (shaken) shaken->transform()->SetLocalPosition(basePos);
        });
}

bool Cam::CallMethod(std::string_view name) {
    if (name == "CamShakeMini") CamShakeMini();
    else if (name == "CamShakeLight") CamShakeLight();
    else if (name == "CamShakeHeavy") CamShakeHeavy();
    else if (name == "CamShake") CamShake();
    else return NQBehaviour::CallMethod(name);
    return true;
}

}  // namespace Orvane
