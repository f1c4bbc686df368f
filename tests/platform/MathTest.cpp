/*
 * Checks the vector, quaternion and scalar helpers against results that can be worked out by hand,
 * with the weight on edge cases such as zero vectors, opposite directions and angles that wrap.
 * Rotations are mostly compared by their effect or with a tolerance, since rounding differs
 * between equally good ways to compute them. Euler is the exception and is compared bit for bit.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>

#include "platform/NearlyEqual.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

namespace Orvane::Testing {
namespace {

using Platform::Quaternion;
using Platform::Vector3;
namespace Mathf = Platform::Mathf;

TEST(MathTest, LookRotationPointsForwardWithUpAsCloseAsPossible) {
    // The last two point straight up and down, where the up direction gives no sideways axis and a
    // plain cross product would be zero.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {3, 4, -5}, {-1, -2, 0.5f}, {0, 1, 0}, {0, -1, 0}};
    for (const Vector3& direction : directions) {
        SCOPED_TRACE(Text(direction));
        const Quaternion q = Quaternion::LookRotation(direction);
        EXPECT_TRUE(Near(q * Vector3::forward(), direction.normalized()));
        EXPECT_NEAR(Vector3::Dot(q * Vector3::right(), Vector3::up()), 0.0f, 1e-5f);
        // For the vertical directions this product is about 0, so the small negative bound leaves
        // room for rounding.
        EXPECT_GE(Vector3::Dot(q * Vector3::up(), Vector3::up()), -1e-5f);
    }
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation({0, 0, 0}), Quaternion::identity()));
}

TEST(MathTest, FromToRotationTurnsOneDirectionIntoTheOther) {
    struct Case {
        Vector3 from, to;
    };
    // Opposite directions have no single axis to turn about, and the last pair differs in length
    // alone, so no turn is needed.
    const Case cases[] = {{{1, 0, 0}, {0, 1, 0}},
                          {{0, 0, 1}, {0, 0, -1}},
                          {{1, 0, 0}, {-1, 0, 0}},
                          {{2, 3, 4}, {-1, 0, 5}},
                          {{0, 1, 0}, {0, 2, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.from) + " to " + Text(c.to));
        EXPECT_TRUE(Near(Quaternion::FromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized()));
    }
}

// Poses, saved rotations and seeded fights rest on Euler giving exactly the turns about Y, X and Z it is made of.
TEST(MathTest, EulerIsItsThreeAxisTurnsBitForBit) {
    const float angles[] = {0.0f, -0.0f, 0.1f, -7.25f, 30, 45, 89.99f, 90, -135.5f, 180, 270.3f, 720, -1e4f};
    // Comparing floats with == would treat 0.0 and -0.0 as equal; their bits differ.
    const auto bits = [](const Quaternion& q) {
        return std::array{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y), std::bit_cast<uint32_t>(q.z),
                          std::bit_cast<uint32_t>(q.w)};
    };
    for (const float x : angles)
        for (const float y : angles)
            for (const float z : angles) {
                // Z is applied first, then X, then Y. The grouping counts as well as the order,
                // since float products round differently when regrouped.
                const Quaternion turns = Quaternion::AngleAxis(y, Vector3::up()) *
                                         Quaternion::AngleAxis(x, Vector3::right()) *
                                         Quaternion::AngleAxis(z, Vector3::forward());
                ASSERT_EQ(bits(Quaternion::Euler(x, y, z)), bits(turns)) << x << ", " << y << ", " << z;
            }
}

TEST(MathTest, SlerpAngleAndInverse) {
    const Quaternion a = Quaternion::Euler(0, 10, 0), b = Quaternion::Euler(0, 110, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 60, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b)) << "Slerp clamps t";
    // Goes on past b: 10 + 1.5 * 100 = 160 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 1.5f), Quaternion::Euler(0, 160, 0)));
    EXPECT_NEAR(Quaternion::Angle(a, b), 100.0f, 1e-2f);
    // The numbers lie 340 apart, but the shorter way round is 20.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 170, 0), Quaternion::Euler(0, -170, 0)), 20.0f, 1e-2f);
    EXPECT_TRUE(SameRotation(Quaternion::Inverse(b) * b, Quaternion::identity()));
    // The axis has length 2, so it has to be normalized before use.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, {0, 2, 0}), Quaternion::Euler(0, 90, 0)));
}

TEST(MathTest, ScalarAndVectorHelpers) {
    struct Angles {
        float from, to, delta;
    };
    // Results are wrapped to the shorter way: 350 to 10 is -340 + 360 = 20, and 0 to 540 is 540 -
    // 360 = 180, with a half turn given as positive.
    const Angles deltas[] = {{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 30, 30}};
    for (const Angles& d : deltas)
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(d.from, d.to), d.delta) << d.from << " to " << d.to;
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);

    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 5}), 90.0f, 1e-4f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 0, 0}), 0);
    // The normal has length 2, so the projection has to divide by its squared length: 4 / 4 * (0,
    // 2, 0) is taken away, leaving (1, 0, 3).
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0}));
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.3f, 0.4f, 0}, 1), {0.3f, 0.4f, 0}));
    // A vector this short counts as zero instead of being scaled up to (1, 0, 0).
    EXPECT_TRUE(Near(Vector3{1e-7f, 0, 0}.normalized(), Vector3::zero()));
    EXPECT_EQ(Platform::Color::Lerp(Platform::Color::black(), Platform::Color::white(), 2), Platform::Color::white());
}

}  // namespace
}  // namespace Orvane::Testing
