#pragma once

#include "platform/scene/Component.h"

namespace Orvane::Platform {

// The ears of the scene, usually on the camera: 3D sounds are placed and faded relative to its Transform. When
// several are enabled, the one enabled last listens; with none, the ears sit at the world origin looking along +z.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane::Platform
