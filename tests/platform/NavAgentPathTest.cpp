#include <gtest/gtest.h>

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
    ASSERT_TRUE(path.Set(start, NavMeshData::PolygonsOf(around), target));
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

}  // namespace
}  // namespace Orvane::Testing
