#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Matrix4x4.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

// What a camera clears before it draws.
enum class CameraClearFlags : uint8_t { SolidColor, Depth, Nothing };

// A perspective camera looking along its Transform's forward. Screen points are in pixels with (0, 0) at the bottom
// left and y growing upward; z of a screen point is the distance in front of the camera. A camera with a target
// texture draws into it and measures its pixels on it; the others draw on the screen.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.55f, 0.68f, 0.8f, 1};  // the default fog colour: the far side fades into it
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    // Cameras draw in increasing depth; a later one draws over an earlier one on the same target.
    float depth = 0;
    // Bit i set: the camera draws renderers of layer i.
    uint32_t cullingMask = 0xffffffffu;
    std::shared_ptr<RenderTexture> targetTexture;

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

    Vector3 WorldToScreenPoint(const Vector3& worldPoint) const;
    Vector3 ScreenToWorldPoint(const Vector3& screenPoint) const;
    Ray ScreenPointToRay(const Vector2& screenPoint) const;

    // The matrices the backends draw with: world to OpenGL eye space, and eye to clip space.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Platform
