#pragma once

#include <cstdint>

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Orvane::Platform {

enum class LightShadows : uint8_t { None, Hard, Soft };

// A directional light shining along its Transform's forward, like the sun. Each camera is lit by the first enabled
// light whose culling mask shares a layer with the camera's, and that light casts the camera's shadows; with none, a
// soft default light from above and behind the camera's usual seat is used. A small scene seen by its own camera (a
// reel drawn into a texture) thus brings its own light on its own layer.
class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::Soft;
    // 0: shadows invisible, 1: fully dark.
    float shadowStrength = 0.65f;
    // Shadows are drawn up to this distance from the camera.
    float shadowDistance = 40.0f;
    // Bit i set: the light may light cameras that draw layer i.
    uint32_t cullingMask = 0xffffffffu;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Platform
