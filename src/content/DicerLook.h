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

// The body of a dicer, built from plain lit parts, and what a hit on it shows: the parts flash, and a hit on the
// player's own character shakes the game camera. The other dicers' hits only flash: the opponent and the decoys are
// struck over and over, and a view that trembled all the while would spoil the player's aim.
class DicerLook : public NQBehaviour {
public:
    // Cam's light preset.
    static constexpr float CHARACTER_SHAKE_SECONDS = 0.2f, CHARACTER_SHAKE_STRENGTH = 0.2f;

    // No shake while either is 0.
    float shakeSeconds = 0;
    float shakeStrength = 0;

    // The look of `dicer` (made on first use), listening to its hits.
    static DicerLook& Of(Dicer& dicer);
    // Adds a part of the body in `color` at `localPosition` under the dicer.
    void AddPart(std::shared_ptr<Platform::Mesh> mesh, const Platform::Vector3& localPosition,
                 const Platform::Color& color);

    void OnHit();
};

}  // namespace Orvane::Content
