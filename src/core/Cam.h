#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"

namespace Orvane {

// Holds the game camera, which others read to aim throws and face icons, and shakes it on request.
class Cam : public NQBehaviour {
public:
    Platform::Ref<Platform::Camera> nqCamera;

    // Shakes the camera's position; when the shake ends the camera rests at its base position again.
    void CamShake(float duration = 1, float strength = 1);
    void CamShakeMini() { CamShake(0.1f, 0.05f); }
    void CamShakeLight() { CamShake(0.2f, 0.2f); }
    void CamShakeHeavy() { CamShake(0.5f, 0.5f); }

    bool CallMethod(std::string_view name) override;

private:
    Platform::Vector3 _basePos;
};

}  // namespace Orvane
