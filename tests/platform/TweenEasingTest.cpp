/*
 * Checks Easing::Evaluate, which turns a progress value t into an eased value, at its end points,
 * at the middle, against reference numbers and for input out of range. The ordinary curves run
 * from 0 to 1 and share the table CURVES. The flash curves rise and fall repeatedly and may end
 * elsewhere, so they have tests of their own. Evaluate also takes optional parameters, used here
 * as the overshoot for the back curves and the number of flashes for the flash curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"

namespace Orvane::Platform {
namespace {

// The flash curves are left out because with default parameters they do not end at 1. A new curve
// that runs from 0 to 1 has to be added here by hand to be covered.
constexpr Ease CURVES[] = {
    Ease::Linear,    Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,     Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,    Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,     Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic,  Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (Ease ease : CURVES) {
        SCOPED_TRACE(Easing::Name(ease));
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-6);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-6);
    }
}

TEST(Easing, InOutCurvesPassTheMiddleAtOneHalf) {
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
        SCOPED_TRACE(Easing::Name(ease));
        // The in half and the out half meet at this point, so a wrong scale or offset in either
        // half shows up here.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5);
    }
}

// One sample of a curve; the flash test uses the same type for its end values.
struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

// Reference values from Penner's equations with the default overshoot/amplitude 1.70158 and period 0.3.
constexpr KnownValue KNOWN_VALUES[] = {
    {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},    {Ease::InSine, 0.3f, 0.108993f},    {Ease::OutSine, 0.3f, 0.453990f},
    {Ease::InOutSine, 0.3f, 0.206107f},  {Ease::InCubic, 0.3f, 0.027f},      {Ease::OutCubic, 0.3f, 0.657f},
    {Ease::InOutCubic, 0.3f, 0.108f},    {Ease::InQuart, 0.3f, 0.0081f},     {Ease::OutQuart, 0.3f, 0.7599f},
    {Ease::InQuint, 0.3f, 0.00243f},     {Ease::OutQuint, 0.3f, 0.83193f},   {Ease::InExpo, 0.3f, 0.0078125f},
    {Ease::OutExpo, 0.3f, 0.875f},       {Ease::InOutExpo, 0.3f, 0.03125f},  {Ease::InCirc, 0.3f, 0.046061f},
    {Ease::OutCirc, 0.3f, 0.714143f},    {Ease::InOutCirc, 0.3f, 0.1f},      {Ease::InBack, 0.3f, -0.0802f},
    {Ease::OutBack, 0.3f, 0.907132f},    {Ease::InBounce, 0.3f, 0.069375f},  {Ease::OutBounce, 0.3f, 0.680625f},
    {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutElastic, 0.3f, 0.875f},   {Ease::InElastic, 0.3f, 0.005408f},
};

TEST(Easing, KnownValues) {
    // Several entries can be worked out by hand: InExpo at 0.3 is 2^(10 * (0.3 - 1)) = 2^-7 =
    // 0.0078125, and OutBounce at 0.3 is 7.5625 * 0.3^2 = 0.680625.
    for (const KnownValue& known : KNOWN_VALUES) {
        // The trace includes t because OutBounce is listed twice.
        SCOPED_TRACE(std::string(Easing::Name(known.ease)) + " at " + std::to_string(known.t));
        EXPECT_NEAR(Easing::Evaluate(known.ease, known.t), known.expected, 2e-5);
    }
}

TEST(Easing, BackOvershootsAndElasticRings) {
    // InBack is t^2 * ((s + 1) * t - s) with overshoot s. At 0.2 the default gives about -0.046,
    // and the overshoot of 3 used below gives -0.088.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1);
    // A larger overshoot goes further.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f, 3), Easing::Evaluate(Ease::InBack, 0.2f));
}

TEST(Easing, InputIsClampedToTheUnitRange) {
    // Clamping turns these inputs into exactly 0 and 1, so the results can be compared without a
    // tolerance.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, -1), 0);
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, 2), 1);
    // Comparisons with NaN are false, so a plain range check can let it through; the expected
    // result is the start value.
    EXPECT_EQ(Easing::Evaluate(Ease::InQuad, std::nanf("")), 0);
}

TEST(Easing, FlashWithDefaultParametersRisesThenFallsBack) {
    // 1.70158 flashes: up to 1 at t = 1 / 1.70158, then back down to 2 - 1.70158 at the end.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0), 0, 1e-6);
    // Still on the first rise, where the value is simply t times the number of flashes, about
    // 0.425.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.25f), 0.25f * 1.70158f, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1 / 1.70158f), 1, 1e-4);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1), 2 - 1.70158f, 1e-4);
    // The in, out and in-out flashes shape each rise and fall: they end where their curve is at that point.
    const float x = 2 - 1.70158f;
    // With x about 0.298, the in curve ends at x squared, about 0.089, the out curve at about
    // 0.508, and the in-out curve, still in its first half, at about 0.178.
    const KnownValue ends[] = {{Ease::InFlash, 1, x * x}, {Ease::OutFlash, 1, x * (2 - x)},
                               {Ease::InOutFlash, 1, 2 * x * x}};
    for (const KnownValue& end : ends) {
        SCOPED_TRACE(Easing::Name(end.ease));
        EXPECT_NEAR(Easing::Evaluate(end.ease, 0), 0, 1e-6);
        // At the peak the unshaped value is 1, which the in, out and in-out shapes leave
        // unchanged.
        EXPECT_NEAR(Easing::Evaluate(end.ease, 1 / 1.70158f), 1, 1e-4);
        EXPECT_NEAR(Easing::Evaluate(end.ease, 1), end.expected, 1e-4);
    }
}

TEST(Easing, FlashCountDecidesWhereItEnds) {
    // An even number of flashes ends on the start value, an odd number on the end value.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 2), 1, 1e-5);
    // Two flashes take half of the range each: up to 1 at 0.5 and back to 0 at the end. A third
    // one rises again and ends on 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 2), 0, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1, 3), 1, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.6f, 3), 0.2f, 1e-5);  // on the way down of the second flash
    EXPECT_NEAR(Easing::Evaluate(Ease::InFlash, 0.25f, 2), 0.25f, 1e-5);  // (0.25 / 0.5)^2
    // Halfway up the first flash x is 0.5, and the out shape gives 0.5 * (2 - 0.5) = 0.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutFlash, 0.25f, 2), 0.75f, 1e-5);
}

TEST(Easing, NamesMatchTheEnumeration) {
    // EXPECT_STREQ compares the characters; EXPECT_EQ on C strings would compare the pointers.
    EXPECT_STREQ(Easing::Name(Ease::Linear), "Linear");
    EXPECT_STREQ(Easing::Name(Ease::InOutQuad), "InOutQuad");
    EXPECT_STREQ(Easing::Name(Ease::InOutBounce), "InOutBounce");
    EXPECT_STREQ(Easing::Name(Ease::InOutFlash), "InOutFlash");
}

}  // namespace
}  // namespace Orvane::Platform
