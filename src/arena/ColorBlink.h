#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Gradient.h"
#include "platform/scene/Ref.h"

namespace Orvane {

namespace Platform {
class Image;
}

// Runs an image's colour along a gradient, with the flash ease, for ever.
class ColorBlink : public NQBehaviour {
public:
    Platform::Ref<Platform::Image> _img;
    Platform::Gradient _g;
    float _duration = 1;
    bool _isYoyo = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Orvane
