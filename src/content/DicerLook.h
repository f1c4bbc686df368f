#pragma once

#include <memory>

#include "core/NQBehaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "platform/scene/GameObject.h"

namespace Orvane {
class Dicer;
}

namespace Orvane::Content {

// The body of a dicer, built from plain lit parts, and what a hit on it shows: the parts flash and the game camera
// shakes, harder for a hit on the player's own character than elsewhere.
class DicerLook : public NQBehaviour {
public:
    // A hit on the player's character; any other dicer's hit shakes the camera mini (Cam's presets).
    static constexpr float CHARACTER_SHAKE_SECONDS = 0.2f, CHARACTER_SHAKE_STRENGTH = 0.2f;
    static constexpr float OTHER_SHAKE_SECONDS = 0.1f, OTHER_SHAKE_STRENGTH = 0.05f;

    float shakeSeconds = OTHER_SHAKE_SECONDS;
    float shakeStrength = OTHER_SHAKE_STRENGTH;

    // The look of `dicer` (made on first use), listening to its hits.
    static DicerLook& Of(Dicer& dicer);
    // Adds a part of the body in `color` at `localPosition` under the dicer.
    void AddPart(std::shared_ptr<Platform::Mesh> mesh, const Platform::Vector3& localPosition,
                 const Platform::Color& color);

    void OnHit();
};

}  // namespace Orvane::Content
