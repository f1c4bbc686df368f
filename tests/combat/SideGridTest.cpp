#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "combat/SideGrid.h"
#include "platform/base/Random.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// Members are told apart by the index they carry in place of a monster; the grid never looks at it.
Monster* Tag(size_t index) { return reinterpret_cast<Monster*>(static_cast<uintptr_t>(index + 1)); }
size_t IndexOf(const Monster* tag) { return reinterpret_cast<uintptr_t>(tag) - 1; }

struct GridCase {
    const char* name;
    // The members' positions, from the seeded generator.
    std::vector<Vector3> (*members)();
};

std::vector<Vector3> Blocks() {
    std::vector<Vector3> points;
    for (int i = 0; i < 400; ++i)
        points.push_back({-19 + 38.0f * static_cast<float>(i % 40) / 39, 0, 4 + 0.9f * static_cast<float>(i / 40)});
    return points;
}

std::vector<Vector3> Scattered() {
    std::vector<Vector3> points;
    for (int i = 0; i < 300; ++i)
        points.push_back({Platform::Random::Range(-20.0f, 20.0f), Platform::Random::Range(-1.0f, 5.0f),
                          Platform::Random::Range(-20.0f, 20.0f)});
    return points;
}

// One far away: the cells grow so that the grid stays small.
std::vector<Vector3> WithAFarOutlier() {
    std::vector<Vector3> points = Scattered();
    points.push_back({5000, 0, -3000});
    return points;
}

// Many on the same spots, so that distances tie.
std::vector<Vector3> Stacked() {
    std::vector<Vector3> points;
    for (int i = 0; i < 200; ++i) points.push_back({static_cast<float>(i % 5) * 2.0f, 0, static_cast<float>(i % 3) * 2.0f});
    return points;
}

std::vector<Vector3> WithNonFinite() {
    std::vector<Vector3> points = Scattered();
    points.push_back({std::numeric_limits<float>::quiet_NaN(), 0, 1});
    points.push_back({1, 0, std::numeric_limits<float>::infinity()});
    return points;
}

class SideGridTest : public ::testing::TestWithParam<GridCase> {};

// A search that keeps lowering its reach to the nearest member found visits every member a full scan finds nearest,
// wherever the searcher stands: inside, at the edge of or far outside the grid.
TEST_P(SideGridTest, VisitsEveryMemberAtTheNearestDistance) {
    Platform::Random::InitState(7);
    const std::vector<Vector3> points = GetParam().members();
    SideGrid grid;
    for (size_t i = 0; i < points.size(); ++i) grid.Add(points[i], Tag(i));
    grid.Build();
    for (int query = 0; query < 500; ++query) {
        const float spread = query % 5 == 0 ? 200.0f : 25.0f;
        const Vector3 from{Platform::Random::Range(-spread, spread), Platform::Random::Range(-2.0f, 2.0f),
                           Platform::Random::Range(-spread, spread)};
        float nearest = std::numeric_limits<float>::infinity();
        for (const Vector3& p : points) nearest = std::min(nearest, Vector3::Distance(from, p));
        std::set<size_t> expected;
        for (size_t i = 0; i < points.size(); ++i)
            if (Vector3::Distance(from, points[i]) == nearest) expected.insert(i);

        float reach = std::numeric_limits<float>::infinity();
        std::set<size_t> visited;
        grid.VisitWithin(from, reach, [&](const SideGrid::Member& member) {
            const float distance = Vector3::Distance(from, member.position);
            if (distance <= reach) {
                reach = distance;
                visited.insert(IndexOf(member.monster));
            }
        });
        EXPECT_EQ(reach, nearest) << "query " << query;
        for (size_t index : expected) EXPECT_TRUE(visited.count(index)) << "query " << query << ", member " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SideGridTest,
                         ::testing::Values(GridCase{"Blocks", Blocks}, GridCase{"Scattered", Scattered},
                                           GridCase{"WithAFarOutlier", WithAFarOutlier}, GridCase{"Stacked", Stacked},
                                           GridCase{"WithNonFinite", WithNonFinite}),
                         [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Orvane::Testing
