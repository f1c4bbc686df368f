/*
 * Builds meshes from box and convex colliders and questions them through point sampling and path
 * queries. The expected numbers come from the walkable floor ending an agent radius (0.5) inside
 * the floor's edges and outside obstacles, with up to a cell of slack for voxelising. A built mesh
 * does not follow later changes to colliders until BuildNavMesh is called, so tests arrange their
 * geometry before the first query. One surface serves the queries at a time, the newest active
 * one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/NavFixture.h"
#include "platform/NearlyEqual.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshData.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::NavMesh;
using Platform::NavMeshHit;
using Platform::NavMeshPath;
using Platform::NavMeshPathStatus;
using Platform::Vector3;

using NavMeshTest = NavFixture;

// Gives 0 for no corners or a single one; i + 1 < size() keeps the unsigned count from wrapping
// when the list is empty.
float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) length += Vector3::Distance(corners[i], corners[i + 1]);
    return length;
}

TEST_F(NavMeshTest, PathAroundAWallIsCompleteAndKeepsClearOfIt) {
    LevelWithWall();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({1, 0, -5}, {-1, 0, 5}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners().size(), 3u);
    EXPECT_TRUE(Near(path.corners().front(), {1, 0, -5}, 0.05f));
    EXPECT_TRUE(Near(path.corners().back(), {-1, 0, 5}, 0.05f));
    // Around one end of the wall, an agent radius (0.5) clear of it, give or take a voxel.
    EXPECT_GT(ClosestApproachToWall(path.corners()), 0.35f);
    // Round an end at x = 4.5 the two legs cover 3.5 and 5.5 sideways and 5 forwards each: 6.10 +
    // 7.43 = 13.53. Twice the leg with the mean offset of 4.5 gives 13.45, and going round the
    // other end gives the same by symmetry.
    EXPECT_GT(Length(path.corners()), 2 * std::hypot(4.5f, 5.0f) - 0.5f);
    EXPECT_LT(Length(path.corners()), 2 * std::hypot(4.5f + 2 * CELL, 5.0f) + 1.0f);
}

TEST_F(NavMeshTest, TargetsOnInsideAndFarOffTheMeshGiveCompletePartialAndInvalidPaths) {
    LevelWithWall();
    struct Case {
        const char* what;
        Vector3 target;
        bool found;
        NavMeshPathStatus status;
        float miss;  // how far the path ends from the target
    };
    // The misses are distances to the walkable edge: 1 - 0.55 = 0.45 beside the wall, 1 - 0 = 1
    // from its middle and 11 - 9.5 = 1.5 past the floor. The smallest still counts as Complete,
    // the other two as Partial.
    const Case cases[] = {
        {"on the floor", {3, 0, 6}, true, NavMeshPathStatus::Complete, 0},
        // The walkable floor ends an agent radius (0.5) from the wall.
        {"touching the wall", {2, 0, 0.55f}, true, NavMeshPathStatus::Complete, 0.45f},
        {"inside the wall", {0, 0, 0}, true, NavMeshPathStatus::Partial, 1.0f},
        {"just past the floor's edge", {11, 0, 3}, true, NavMeshPathStatus::Partial, 1.5f},
        {"far off the mesh", {60, 0, 60}, false, NavMeshPathStatus::Invalid, 0},
        {"high above the floor", {0, 30, -5}, false, NavMeshPathStatus::Invalid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshPath path;
        EXPECT_EQ(NavMesh::CalculatePath({0, 0, -5}, c.target, path), c.found);
        EXPECT_EQ(path.status(), c.status);
        if (!c.found) {
            // A failed query leaves no corners behind, so the path cannot be walked by mistake.
            EXPECT_TRUE(path.corners().empty());
            continue;
        }
        ASSERT_FALSE(path.corners().empty());
        // Every path stays on the walkable floor, clear of the wall.
        EXPECT_GT(ClosestApproachToWall(path.corners()), 0.35f);
        const float miss = Vector3::Distance(path.corners().back(), c.target);
        EXPECT_GE(miss, c.miss - 0.05f);
        // Voxelising can end the mesh up to a cell early, which makes the miss longer but not
        // shorter; hence CELL on this side only.
        EXPECT_LE(miss, c.miss + CELL + 0.05f);
    }
}

// Agents re-path every frame into the same path object, which keeps an answer while the question is the same: every
// answer must still be the one a fresh path gets.
TEST_F(NavMeshTest, APathAskedAgainAnswersEachQuestionAsAFreshPathWould) {
    GameObject* level = Level();
    struct Question {
        const char* what;
        Vector3 from, to;
        bool rebuildWithWall = false;
    };
    // The order matters, because `reused` carries its state from one question to the next: a
    // repeat, a change of one end, a failure, the question from before that failure, and finally
    // the same points on a different mesh.
    const Question questions[] = {
        {"first", {1, 0, -5}, {-1, 0, 5}},
        {"the same again", {1, 0, -5}, {-1, 0, 5}},
        {"target moved", {1, 0, -5}, {-1, 0, 5.25f}},
        {"start moved", {1.25f, 0, -5}, {-1, 0, 5.25f}},
        {"target off the mesh", {1.25f, 0, -5}, {60, 0, 60}},
        {"the earlier question after a failure", {1.25f, 0, -5}, {-1, 0, 5.25f}},
        {"the same question on a mesh rebuilt with a wall", {1.25f, 0, -5}, {-1, 0, 5.25f}, true},
    };
    StepFrames(1);
    NavMeshPath reused;
    for (const Question& q : questions) {
        SCOPED_TRACE(q.what);
        if (q.rebuildWithWall) {
            Box(level, "Late wall", WALL_CENTER, WALL_SIZE);
            // The box alone changes nothing; the mesh has to be built again to take in the wall.
            level->GetComponent<Platform::NavMeshSurface>()->BuildNavMesh();
        }
        // Fetched anew for each question, after any rebuild, and not kept from the round before.
        const Platform::NavMeshData* mesh = level->GetComponent<Platform::NavMeshSurface>()->navMeshData();
        ASSERT_NE(mesh, nullptr);
        NavMeshPath fresh;
        const bool found = mesh->CalculatePath(q.from, q.to, fresh);
        EXPECT_EQ(mesh->CalculatePath(q.from, q.to, reused), found);
        EXPECT_EQ(reused.status(), fresh.status());
        // Stops here on a mismatch, because the loop below indexes both lists by the length of
        // one.
        ASSERT_EQ(reused.corners().size(), fresh.corners().size());
        for (size_t i = 0; i < fresh.corners().size(); ++i)
            EXPECT_TRUE(Vector3::SameBits(reused.corners()[i], fresh.corners()[i])) << "corner " << i;
        if (q.rebuildWithWall) {
            // Agreeing with the fresh path is not enough: both would also agree if the rebuild had
            // missed the wall.
            EXPECT_GT(ClosestApproachToWall(reused.corners()), 0.35f);
        }
    }
}

TEST_F(NavMeshTest, PathFromOffTheMeshIsInvalid) {
    Level();
    NavMeshPath path;
    // The start lies 30 beyond the floor's edge while the target is on the mesh, so it is the
    // start that makes the path fail.
    EXPECT_FALSE(NavMesh::CalculatePath({40, 0, 0}, {0, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
}

// Each point is tried with a range on either side of its true distance. {3, 1, -5} is 1 above the
// floor, {12, 0, -5} is 12 - 9.5 = 2.5 from the edge. {0, 0, -0.2} is 0.8 from the edge at z = -1
// and 1.2 from the one at z = 1: a range of 1.5 reaches both, and the nearer must win.
TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinRangeOnly) {
    LevelWithWall();
    struct Case {
        Vector3 point;
        float maxDistance;
        bool hit;
        Vector3 expected;
    };
    // The walkable floor ends an agent radius inside the floor's edge (x = 9.5) and the wall's faces (|z| = 1).
    const Case cases[] = {
        {{3, 1, -5}, 1.5f, true, {3, 0, -5}},
        {{3, 1, -5}, 0.5f, false, {}},
        {{12, 0, -5}, 3.0f, true, {9.5f, 0, -5}},
        {{12, 0, -5}, 2.0f, false, {}},
        {{0, 0, -0.2f}, 1.5f, true, {0, 0, -1}},
        {{0, 0, -0.2f}, 0.5f, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.point) + " within " + std::to_string(c.maxDistance));
        NavMeshHit hit;
        EXPECT_EQ(NavMesh::SamplePosition(c.point, c.maxDistance, hit), c.hit);
        EXPECT_EQ(hit.hit, c.hit);
        if (!c.hit) continue;
        EXPECT_TRUE(Near(hit.position, c.expected, CELL + 0.05f));
        // The distance is measured in all three axes from the point asked about, so height counts
        // towards the range as well.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

TEST_F(NavMeshTest, OnlyStaticSolidEnabledCollidersShapeTheMesh) {
    struct Case {
        const char* what;
        std::function<void(Platform::BoxCollider& wall)> change;
        bool blocks;
    };
    // A rigidbody takes the collider out of the mesh even when it is kinematic or sits on a
    // parent; a disabled one does not.
    const Case cases[] = {
        {"static wall", [](Platform::BoxCollider&) {}, true},
        {"trigger", [](Platform::BoxCollider& wall) { wall.SetIsTrigger(true); }, false},
        {"disabled collider", [](Platform::BoxCollider& wall) { wall.SetEnabled(false); }, false},
        {"inactive object", [](Platform::BoxCollider& wall) { wall.gameObject()->SetActive(false); }, false},
        {"own rigidbody",
         [](Platform::BoxCollider& wall) {
             wall.gameObject()->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
         },
         false},
        {"rigidbody on a parent",
         [](Platform::BoxCollider& wall) {
             wall.transform()->parent()->gameObject()->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
         },
         false},
        {"disabled rigidbody", [](Platform::BoxCollider& wall) {
             auto* body = wall.gameObject()->AddComponent<Platform::Rigidbody>();
             body->SetIsKinematic(true);
             body->SetEnabled(false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene = std::make_unique<Platform::Scene>();
        GameObject* level = Level();
        // An extra parent for the wall alone. With the rigidbody on the level itself, the floor
        // would fall under it too and there would be nothing to walk on.
        GameObject* holder = Create("Holder", level->transform());
        Platform::BoxCollider* wall = Box(holder, "Wall", WALL_CENTER, WALL_SIZE);
        // Has to come before the first query, since the mesh would not pick up a later change.
        c.change(*wall);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, path));
        // A free straight line has just its two ends as corners; going round the wall adds more.
        EXPECT_EQ(path.corners().size() > 2, c.blocks);
    }
}

TEST_F(NavMeshTest, RotatedBoxesAndConvexMeshesAreObstacles) {
    GameObject* level = Level();
    // A box turned 90 degrees lies across the straight line instead of along it.
    Platform::BoxCollider* turned = Box(level, "Turned", {0, 1, -3}, {1, 2, 6});
    // Turned, the box covers x from -3 to 3 and z from -3.5 to -2.5, right across the way from z =
    // -8 to 8.
    turned->transform()->SetEulerAngles({0, 90, 0});
    // A convex prism (a triangle stood up 2 high) at z = 4.
    GameObject* prism = Create("Prism", level->transform());
    prism->transform()->SetPosition({0, 0, 4});
    // The same triangle at y = 0 and y = 2: a 6 wide side at z = 3 facing the start and a tip at z
    // = 5.5.
    prism->AddComponent<Platform::MeshCollider>()->SetPoints(
        {{-3, 0, -1}, {3, 0, -1}, {0, 0, 1.5f}, {-3, 2, -1}, {3, 2, -1}, {0, 2, 1.5f}});
    NavMeshHit hit;
    // The box is 0.5 deep on either side of this point and the agent radius adds 0.5, so the
    // nearest floor is about 1 away, out of range.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -3}, 0.5f, hit)) << "inside the turned box";
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 4}, 0.5f, hit)) << "inside the prism";
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0.5f}, 0.5f, hit)) << "between the two";
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -8}, {0, 0, 8}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Complete);
    // The straight line would be 16 long; the excess shows that the path bends round the
    // obstacles.
    EXPECT_GT(Length(path.corners()), 16.5f);
}

TEST_F(NavMeshTest, NewestSurfaceServesAndTheOlderOneReturnsWhenItGoes) {
    Level("A");
    GameObject* second = Level("B", {100, 0, 0});
    NavMeshHit hit;
    // Level A is still active, yet its floor is not searched while B serves.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1, hit));
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, 1, hit));

    second->SetActive(false);
    // The older surface takes over at once, without a frame in between.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1, hit));
    // Switched on again, B counts as the newest once more.
    second->SetActive(true);
    EXPECT_TRUE(NavMesh::SamplePosition({100, 0, 0}, 1, hit));

    Platform::Object::Destroy(second);
    // Destroy waits for the end of the frame, so B would still be serving without this step.
    StepFrames(1);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 1, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, 1, hit));
}

TEST_F(NavMeshTest, InstantiatedLevelTemplateBuildsItsOwnMeshAndLogsTheBuildTime) {
    auto level = GameObject::CreateTemplate("Map0");
    level->AddComponent<Platform::NavMeshSurface>();
    GameObject* floor = GameObject::Create("Floor", level->transform());
    floor->transform()->SetLocalPosition({0, -0.25f, 0});
    // The collider added below keeps its default size, so the floor's extent comes from the scale
    // alone. Half of 0.5 above y = -0.25 puts its top at y = 0.
    floor->transform()->SetLocalScale({16, 0.5f, 24});
    floor->AddComponent<Platform::BoxCollider>();
    NavMeshHit hit;
    // A template in memory offers no mesh; only the copy placed in the scene does.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 1, hit));

    GameObject* copy = Platform::Instantiate(*level, {0, 0, 0}, Platform::Quaternion::identity());
    StepFrames(1);
    const Platform::NavMeshData* mesh = copy->GetComponent<Platform::NavMeshSurface>()->navMeshData();
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->polygonCount(), 0);
    EXPECT_TRUE(log.Contains("navigation mesh of 'Map0(Clone)' built in"));
    // Scaled floor: 16 × 24 less an agent radius all round.
    const float inside = 0.5f + CELL + 0.1f, outside = 0.5f - 0.2f;
    EXPECT_TRUE(NavMesh::SamplePosition({8 - inside, 0, 0}, 0.1f, hit));
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, -12 + inside}, 0.1f, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({8 - outside, 0, 0}, 0.1f, hit));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, -12 + outside}, 0.1f, hit));
    // Building the copy's mesh leaves the template's own surface without one.
    EXPECT_EQ(level->GetComponent<Platform::NavMeshSurface>()->navMeshData(), nullptr);
}

TEST_F(NavMeshTest, LevelWithoutCollidersHasNoMeshAndSaysSo) {
    Create("Empty")->AddComponent<Platform::NavMeshSurface>();
    NavMeshHit hit;
    NavMeshPath path;
    // The range of 10 is generous, so the miss comes from there being no mesh and not from the
    // distance.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 10, hit));
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, path));
    EXPECT_TRUE(log.Contains("navigation mesh of 'Empty' not built: no static colliders under it"));
}

TEST_F(NavMeshTest, BuildNavMeshPicksUpChangedGeometry) {
    GameObject* level = Level();
    NavMeshHit hit;
    // This query has to come before the wall is added: it makes certain that a mesh without the
    // wall exists.
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.2f, hit));
    Box(level, "Late wall", WALL_CENTER, WALL_SIZE);
    EXPECT_TRUE(NavMesh::SamplePosition({0, 0, 0}, 0.2f, hit)) << "built before the wall came";
    level->GetComponent<Platform::NavMeshSurface>()->BuildNavMesh();
    // With the wall in, the nearest walkable floor is about 1 away, far outside the range of 0.2.
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.2f, hit));
}

}  // namespace
}  // namespace Orvane::Testing
