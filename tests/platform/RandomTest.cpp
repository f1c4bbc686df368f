/*
 * Checks the shared random generator: integer ranges leave out their upper bound, float ranges
 * include both, and a seed fixes the sequence. Each test calls InitState before it draws, because
 * the generator's state is static and carries over from one draw to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/base/Random.h"

namespace Orvane::Testing {
namespace {

using Platform::Random;

// Seeds whose first draw is the highest and the lowest value the generator can give.
constexpr uint64_t SEED_DRAWING_THE_TOP = 8280086;
constexpr uint64_t SEED_DRAWING_THE_BOTTOM = 15115159;

TEST(RandomTest, IntegerRangesExcludeTheUpperBound) {
    struct Case {
        int min, max;
    };
    const Case cases[] = {{0, 3}, {-2, 2}, {5, 6}, {-10, -7}, {0, 100}};
    Random::InitState(7);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        // One slot per value in the range: for [-10, -7) there are three, and -10 lands in slot 0.
        std::vector<int> seen(static_cast<size_t>(c.max - c.min), 0);
        // The widest case has 100 values, so each is expected about 200 times and a missing one is
        // not bad luck.
        for (int i = 0; i < 20000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            ++seen[static_cast<size_t>(value - c.min)];
        }
        for (int count : seen) EXPECT_GT(count, 0);
    }
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its minimum";
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(RandomTest, IntegerRangeIsUniform) {
    Random::InitState(11);
    std::array<int, 6> faces{};
    const int draws = 60000;
    for (int i = 0; i < draws; ++i) ++faces[static_cast<size_t>(Random::Range(0, 6))];
    // 10000 per face, give or take 1000. The standard deviation is about 91, so chance does not
    // come near the limit.
    for (int count : faces) EXPECT_NEAR(count, draws / 6, draws / 60);
}

TEST(RandomTest, FloatRangesIncludeBothBoundsAndNeverLeaveThem) {
    Random::InitState(SEED_DRAWING_THE_TOP);
    EXPECT_EQ(Random::Range(-2.7f, 0.7f), 0.7f);
    Random::InitState(SEED_DRAWING_THE_TOP);
    EXPECT_EQ(Random::Value(), 1.0f);
    Random::InitState(SEED_DRAWING_THE_BOTTOM);
    EXPECT_EQ(Random::Range(-2.7f, 0.7f), -2.7f);

    Random::InitState(3);
    for (int i = 0; i < 100000; ++i) {
        const float value = Random::Range(-2.7f, 0.7f);
        ASSERT_GE(value, -2.7f);
        ASSERT_LE(value, 0.7f);
    }
    Random::InitState(SEED_DRAWING_THE_TOP);
    EXPECT_EQ(Random::Range(5.0f, 1.0f), 1.0f) << "reversed bounds still stay between them";
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [](uint64_t seed) {
        Random::InitState(seed);
        std::vector<float> values;
        // Both kinds of draw are mixed, so floats and integers have to advance the same state
        // repeatably.
        for (int i = 0; i < 50; ++i) values.push_back(i % 2 == 0 ? Random::Value() : float(Random::Range(0, 1000)));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

}  // namespace
}  // namespace Orvane::Testing
