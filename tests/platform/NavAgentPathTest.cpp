#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/NavFixture.h"
#include "platform/NearlyEqual.h"
#include "platform/nav/NavAgentPath.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavigationSystem.h"

namespace Orvane::Testing {
namespace {

using Platform::NavAgentPath;
using Platform::NavMeshData;
using Platform::NavMeshPath;
using Platform::NavMeshPoint;
using Platform::Vector3;

using NavAgentPathTest = NavFixture;

// Points every `step` along the polyline through `corners`.
std::vector<Vector3> Walk(const std::vector<Vector3>& corners, float step) {
    std::vector<Vector3> points;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const float leg = Vector3::Distance(corners[i], corners[i + 1]);
        for (float along = step; along < leg; along += step)
            points.push_back(Vector3::Lerp(corners[i], corners[i + 1], along / leg));
        points.push_back(corners[i + 1]);
    }
    return points;
}

TEST_F(NavAgentPathTest, MovesFollowedWithoutLookingInBetweenAllCount) {
    LevelWithWall();
    const NavMeshData* mesh = scene->System<Platform::NavigationSystem>().ActiveMesh();
    ASSERT_NE(mesh, nullptr);
    NavMeshPoint start;
    ASSERT_TRUE(mesh->FindNearest({0, 0, -2}, mesh->StandingExtents(), start));
    NavMeshPath around;
    ASSERT_TRUE(mesh->CalculatePath(start, {0, 0, 2}, around));
    ASSERT_GE(around.corners().size(), 3u);
    const Vector3 target = around.corners().back();

    // Walked along the path round the end of the wall, stopping short of the target; nobody looks at the path on
    // the way, as for an agent standing still in a crowd that shoves it.
    std::vector<Vector3> steps = Walk(around.corners(), 0.1f);
    steps.resize(steps.size() - 10);
    NavAgentPath path;
    ASSERT_TRUE(path.Set(start, around));
    for (const Vector3& step : steps) path.Follow(*mesh, step);

    // Had only the last move counted, the corridor would have run into the wall from the start.
    const Vector3 last = steps.back();
    const NavAgentPath::Lookahead ahead = path.Ahead(*mesh);
    EXPECT_TRUE(ahead.endInSight);
    EXPECT_NEAR(ahead.distanceToEnd, Vector3::Distance(last, target), 0.02f);
    EXPECT_NEAR(path.RemainingDistance(*mesh), Vector3::Distance(last, target), 0.02f);

    // One more move, looked at at once.
    const Vector3 nearer = Vector3::Lerp(last, target, 0.5f);
    path.Follow(*mesh, nearer);
    EXPECT_NEAR(path.Ahead(*mesh).distanceToEnd, Vector3::Distance(nearer, target), 0.02f);
}

bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

TEST_F(NavAgentPathTest, SteersAlongAFreshPathAsTheCorridorWouldFindIt) {
    Platform::GameObject* level = LevelWithWall();
    // A second wall further on, so that some paths bend more often.
    Box(level, "Second wall", {3, 1, 3}, {8, 2, 1});
    const NavMeshData* mesh = scene->System<Platform::NavigationSystem>().ActiveMesh();
    ASSERT_NE(mesh, nullptr);
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {{-6, 0, -6}, {6, 0, -6}},     // straight across the floor
        {{-6, 0, -6}, {-6, 0, -6}},    // standing on the target
        {{-6, 0, -6}, {-5.9f, 0, -6}}, // a step
        {{0, 0, -2}, {0, 0, 2}},       // round one end of the wall
        {{6, 0, -2}, {6, 0, 6}},       // round the second wall
        {{3, 0, -2}, {3, 0, 6}},       // round both walls
        {{0, 0, -2}, {0, 0, 8.5f}},    // round both walls, on towards the far edge
        {{1, 0, -5}, {12, 0, 6}},      // towards a point off the floor: a partial path
    };
    size_t fewest = 100, most = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.from) + " to " + Text(c.to));
        NavMeshPoint start;
        ASSERT_TRUE(mesh->FindNearest(c.from, mesh->StandingExtents(), start));
        NavMeshPath made;
        ASSERT_TRUE(mesh->CalculatePath(start, c.to, made));
        fewest = std::min(fewest, made.corners().size());
        most = std::max(most, made.corners().size());

        NavAgentPath fresh;
        ASSERT_TRUE(fresh.Set(start, made));
        const NavAgentPath::Lookahead given = fresh.Ahead(*mesh);
        // The same path after a move that goes nowhere: the corridor looks for its corners itself.
        NavAgentPath searched;
        ASSERT_TRUE(searched.Set(start, made));
        searched.Follow(*mesh, start.position);
        const NavAgentPath::Lookahead found = searched.Ahead(*mesh);
        EXPECT_TRUE(SameBits(given.corner, found.corner)) << Text(given.corner) << " against " << Text(found.corner);
        EXPECT_EQ(std::bit_cast<uint32_t>(given.distanceToEnd), std::bit_cast<uint32_t>(found.distanceToEnd));
        EXPECT_EQ(given.endInSight, found.endInSight);
    }
    // Paths with fewer corners than the look ahead, as many and more.
    EXPECT_LE(fewest, 2u);
    EXPECT_GE(most, 5u);
}

}  // namespace
}  // namespace Orvane::Testing
