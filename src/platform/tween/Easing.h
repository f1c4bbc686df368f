#pragma once

#include <cstdint>

namespace Orvane::Platform {

// The standard easing curves (Penner's equations, as the common tween libraries define them) and the flash eases.
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // Flashes: overshootOrAmplitude is the number of flashes (even ends on the start value, odd on the end value),
    // period their power in [-1, 1] (0 balanced, 1 stronger at the start, -1 stronger at the end).
    Flash, InFlash, OutFlash, InOutFlash,
};

namespace Easing {
// The ease of a tween that sets none; sequences default to Linear.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;
// Overshoot of the Back eases, amplitude of the Elastic eases, number of flashes of the Flash eases.
inline constexpr float DEFAULT_OVERSHOOT = 1.70158f;
// Period of the Elastic eases (0: 0.3, or 0.45 in-out), power of the Flash eases.
inline constexpr float DEFAULT_PERIOD = 0;

// Eased fraction for `t` in [0, 1]. Every curve gives 0 at 0 and 1 at 1, except the flashes whose end depends on
// the number of flashes (with the default 1.70158 a flash ends at 2 - 1.70158).
float Evaluate(Ease ease, float t, float overshootOrAmplitude = DEFAULT_OVERSHOOT, float period = DEFAULT_PERIOD);

// The name as written in the enumeration ("InOutQuad"); "?" for an unknown value.
const char* Name(Ease ease);
}  // namespace Easing

}  // namespace Orvane::Platform
