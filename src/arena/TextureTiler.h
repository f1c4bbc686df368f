#pragma once

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace Orvane {

// Keeps a stretched floor's or wall's texture at the same density: when it first starts it gives its renderer a
// copy of the material whose texture repeats `tileMultiplier` times per unit of the object's x and z scale.
class TextureTiler : public Platform::Component {
public:
    Platform::Vector2 tileMultiplier{1, 1};

protected:
    void Start() override;
};

}  // namespace Orvane
