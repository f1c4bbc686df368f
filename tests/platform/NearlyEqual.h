/*
 * Compares vectors and rotations within a tolerance for tests. The results are gtest assertion
 * results, so a failed EXPECT_TRUE prints both values and not just "false".
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Orvane::Testing {

inline std::string Text(const Platform::Vector3& v) {
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

inline ::testing::AssertionResult Near(const Platform::Vector3& actual, const Platform::Vector3& expected,
                                       float tolerance = 1e-4f) {
    // The tolerance limits the straight-line distance, not each axis: being off by 0.00008 on two
    // axes makes about 0.000113, which fails at the default 0.0001.
    if ((actual - expected).magnitude() <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not within " << tolerance << " of " << Text(expected);
}

// Same rotation (q and -q included), within `degrees`.
inline ::testing::AssertionResult SameRotation(const Platform::Quaternion& actual, const Platform::Quaternion& expected,
                                               float degrees = 0.01f) {
    // From the relative rotation's vector part: acos of a dot product cannot resolve small angles in float.
    const Platform::Quaternion r = Platform::Quaternion::Inverse(expected.normalized()) * actual.normalized();
    // For a unit quaternion the vector part's length is the sine of half the angle.
    const double sine = std::sqrt(double(r.x) * r.x + double(r.y) * r.y + double(r.z) * r.z);
    // Dropping the sign of w makes q and -q give the same angle, between 0 and 180 degrees. For a
    // quarter turn both arguments are 0.7071, atan2 gives 0.7854, and doubling that gives 90
    // degrees.
    const double angle = 2.0 * std::atan2(sine, std::fabs(double(r.w))) * 180.0 / 3.14159265358979;
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees (euler "
                                         << Text(actual.eulerAngles()) << " vs " << Text(expected.eulerAngles()) << ")";
}

}  // namespace Orvane::Testing
