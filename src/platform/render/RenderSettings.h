#pragma once

#include "platform/math/Color.h"

namespace Orvane::Platform {

// Scene-wide look: ambient light from the sky and the ground, and distance fog (linear, from fogStart to fogEnd
// away from the camera) that lets the far side of the arena fade into the background.
struct RenderSettings {
    Color ambientSky{0.42f, 0.46f, 0.54f, 1};
    Color ambientGround{0.24f, 0.22f, 0.21f, 1};
    bool fog = true;
    Color fogColor{0.55f, 0.68f, 0.8f, 1};  // the cameras' default background
    float fogStart = 22.0f;
    float fogEnd = 60.0f;
};

}  // namespace Orvane::Platform
