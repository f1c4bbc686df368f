/*
 * Turns the elapsed fraction of a tween into an eased fraction, keeping no state between calls.
 * Evaluate limits its input to [0, 1] and picks one formula per ease; bounce, elastic and flash
 * curves lean on the helpers above it. Elastic and Flash eases read both shape parameters, Back
 * eases only the first, and the other curves ignore them. Name finds the text of an ease in a
 * table that has to follow the order of the enumeration.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <iterator>

namespace Orvane::Platform::Easing {

namespace {
constexpr float PI = 3.14159265358979f;
constexpr float HALF_PI = PI * 0.5f;
constexpr float TWO_PI = PI * 2.0f;

float OutBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The same curve turned half round, so the small bounces come first.
float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Shift of the elastic sine so the curve meets its end points with the given amplitude.
float ElasticShift(float& amplitude, float period) {
    // A sine with an amplitude below 1 could not reach the end point, so it is raised to 1, in the
    // caller's variable too because that scales the wave. A quarter period is what the formula
    // below gives for asin(1).
    if (amplitude < 1) {
        amplitude = 1;
        return period / 4;
    }
    return period / TWO_PI * std::asin(1 / amplitude);
}

// Flash eases, as the common tween libraries define them: the curve runs up and down `flashes`
// times; `power` weights the flashes towards the start or the end.
float WeightedFlash(float flashes, float power, int stepIndex, float dir, float res) {
    float eased = 0;
    float finalDecimals = 0;
    // The previous step for odd ones, so that the way back is not clamped.
    if (dir > 0 && static_cast<int>(flashes) % 2 == 0) ++stepIndex;
    else if (dir < 0 && static_cast<int>(flashes) % 2 != 0) ++stepIndex;
    if (power > 0) {
        const float truncated = std::trunc(flashes);
        finalDecimals = flashes - truncated;
        // An odd number of flashes ends on the end value, but the weighting fades the last flash
        // to 0. This term makes up for it: with 3 flashes and power 1, step 3 has eased = 0 and
        // finalDecimals = 1 * 3 / 3 = 1.
        if (std::fmod(truncated, 2.0f) > 0) finalDecimals = 1 - finalDecimals;
        finalDecimals = finalDecimals * stepIndex / flashes;
        // The weight falls from step to step. With 4 flashes, steps 1 and 2 both count as step 2
        // after the adjustment above, giving res * (4 - 2) / 4, half the height; steps 3 and 4
        // give 0.
        eased = res * (flashes - stepIndex) / flashes;
    } else if (power < 0) {
        power = -power;
        eased = res * stepIndex / flashes;
    }
    // Power blends between the plain and the weighted value, so at power 0 the flash stays as it
    // was.
    res += (eased - res) * power + finalDecimals;
    return res > 1 ? 1 : res;
}

float FlashCurve(Ease ease, float t, float flashes, float power) {
    // Keeps the divisions by the number of flashes valid.
    if (flashes <= 0) flashes = 1;
    // Steps count from 1, odd ones rising and even ones falling. With 4 flashes and t = 0.3, the
    // step is ceil(1.2) = 2, 0.05 into a step of 0.25; being even, it is mirrored to 0.2, so x =
    // 0.8 on the way down.
    const int stepIndex = static_cast<int>(std::ceil(t * flashes));
    const float stepDuration = 1 / flashes;
    float time = t - stepDuration * static_cast<float>(stepIndex - 1);
    const float dir = stepIndex % 2 != 0 ? 1.0f : -1.0f;
    if (dir < 0) time -= stepDuration;
    time *= dir;
    const float x = time / stepDuration;
    float res;
    switch (ease) {
        case Ease::InFlash: res = x * x; break;
        case Ease::OutFlash: res = -x * (x - 2); break;
        case Ease::InOutFlash: {
            const float y = x * 2;
            res = y < 1 ? 0.5f * y * y : -0.5f * ((y - 1) * (y - 3) - 1);
            break;
        }
        default: res = x; break;
    }
    return WeightedFlash(flashes, power, stepIndex, dir, res);
}
}  // namespace

float Evaluate(Ease ease, float t, float s, float period) {
    if (!(t > 0)) t = 0;  // NaN counts as the start
    // The formulas rely on this range; the circular ones would otherwise take the root of a
    // negative number.
    if (t > 1) t = 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine: return std::sin(t * HALF_PI);
        case Ease::InOutSine: return -0.5f * (std::cos(PI * t) - 1);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2);
        case Ease::InOutQuad:
            // The in-out curves double t and join two half-height curves at 1. For t = 0.75, t
            // becomes 1.5, then 0.5, and the result is -0.5 * (0.5 * -1.5 - 1) = 0.875.
            t *= 2;
            if (t < 1) return 0.5f * t * t;
            t -= 1;
            return -0.5f * (t * (t - 2) - 1);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: t -= 1; return t * t * t + 1;
        case Ease::InOutCubic:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t + 2);
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: t -= 1; return -(t * t * t * t - 1);
        case Ease::InOutQuart:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t;
            t -= 2;
            return -0.5f * (t * t * t * t - 2);
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: t -= 1; return t * t * t * t * t + 1;
        case Ease::InOutQuint:
            t *= 2;
            if (t < 1) return 0.5f * t * t * t * t * t;
            t -= 2;
            return 0.5f * (t * t * t * t * t + 2);
        // The power never reaches 0: at t = 0 it would still give 2^-10, about 0.001, so the end
        // points of the exponential curves are returned exactly.
        case Ease::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0) return 0;
            if (t == 1) return 1;
            t *= 2;
            if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
            return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
        case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
        case Ease::OutCirc: t -= 1; return std::sqrt(1 - t * t);
        case Ease::InOutCirc:
            t *= 2;
            if (t < 1) return -0.5f * (std::sqrt(1 - t * t) - 1);
            t -= 2;
            return 0.5f * (std::sqrt(1 - t * t) + 1);
        case Ease::InElastic: {
            if (t == 0) return 0;
            if (t == 1) return 1;
            const float p = period == 0 ? 0.3f : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            t -= 1;
            return -(a * std::pow(2.0f, 10 * t) * std::sin((t - shift) * TWO_PI / p));
        }
        case Ease::OutElastic: {
            if (t == 0) return 0;
            if (t == 1) return 1;
            const float p = period == 0 ? 0.3f : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            // The shift makes the sine equal -1 / a at t = 0, so the curve starts at a * (-1 / a)
            // + 1 = 0. At t = 1 a small remainder of the wave is left, which the early return
            // avoids.
            return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TWO_PI / p) + 1;
        }
        case Ease::InOutElastic: {
            if (t == 0) return 0;
            if (t == 1) return 1;
            const float p = period == 0 ? 0.3f * 1.5f : period;
            float a = s;
            const float shift = ElasticShift(a, p);
            t = t * 2 - 1;
            if (t < 0) return -0.5f * (a * std::pow(2.0f, 10 * t) * std::sin((t - shift) * TWO_PI / p));
            return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * TWO_PI / p) * 0.5f + 1;
        }
        // Goes below 0 before rising: with s = 1.70158 and t = 0.5 the result is 0.25 * (1.35079 -
        // 1.70158), about -0.088.
        case Ease::InBack: return t * t * ((s + 1) * t - s);
        case Ease::OutBack: t -= 1; return t * t * ((s + 1) * t + s) + 1;
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            t *= 2;
            if (t < 1) return 0.5f * (t * t * ((k + 1) * t - k));
            t -= 2;
            return 0.5f * (t * t * ((k + 1) * t + k) + 2);
        }
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return t < 0.5f ? InBounce(t * 2) * 0.5f : OutBounce(t * 2 - 1) * 0.5f + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return FlashCurve(ease, t, s, period);
    }
    // Reached only by a value outside the enumeration, which then runs linearly.
    return t;
}

const char* Name(Ease ease) {
    // Indexed by the numeric value of the ease, so a new ease needs its name at the same position
    // here.
    static constexpr const char* NAMES[] = {
        "Linear",     "InSine",     "OutSine",      "InOutSine",  "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",    "OutCubic",   "InOutCubic",   "InQuart",    "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",   "InOutQuint", "InExpo",       "OutExpo",    "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc",  "InElastic",  "OutElastic",   "InOutElastic", "InBack",  "OutBack",    "InOutBack",
        "InBounce",   "OutBounce",  "InOutBounce",  "Flash",      "InFlash",   "OutFlash",   "InOutFlash",
    };
    const auto index = static_cast<size_t>(ease);
    return index < std::size(NAMES) ? NAMES[index] : "?";
}

}  // namespace Orvane::Platform::Easing
