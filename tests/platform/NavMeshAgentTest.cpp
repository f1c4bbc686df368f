/*
 * Drives agents over the fixture's floor and checks their motion against their own speed,
 * acceleration, angular speed and radius. A test sets a destination or path, steps frames with
 * StepUntil or StepSeconds, then reads the transform, velocity and remaining distance.
 * SetDestination, SetPath and Warp report failure by returning false, and a remaining distance of
 * 0 can mean either arrival or no path at all. A stopped agent keeps its path, while a disabled or
 * warped one loses it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/NavFixture.h"
#include "platform/NearlyEqual.h"
#include "platform/nav/NavMesh.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::NavMeshAgent;
using Platform::NavMeshPath;
using Platform::NavMeshPathStatus;
using Platform::Vector3;

class NavMeshAgentTest : public NavFixture {
protected:
    // Steps frames until `done` holds or `seconds` of game time have passed; returns the game time spent.
    float StepUntil(const std::function<bool()>& done, float seconds) {
        // `done` is asked before the first frame and again after each one, so callers also use it
        // to sample positions. Running out of time is no failure here: callers must check the
        // outcome themselves.
        const float start = scene->clock().time();
        while (!done() && scene->clock().time() - start < seconds) StepFrames(1);
        return scene->clock().time() - start;
    }
    static float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // East walks from x = -apart / 2 to 5 and West, 10 cm aside, from apart / 2 to -5, after both stood still face
    // to face (asking for no velocity at all) for `standFirst` seconds. Expects both to arrive; returns how near
    // they came, in sums of their radii.
    float CrossOver(float apart, float standFirst) {
        // Builds the level itself, so the calling test must not.
        Level();
        NavMeshAgent* east = Agent("East", {-apart / 2, 0, 0});
        NavMeshAgent* west = Agent("West", {apart / 2, 0, 0.1f});
        EXPECT_TRUE(east->SetDestination({5, 0, 0}));
        EXPECT_TRUE(west->SetDestination({-5, 0, 0.1f}));
        // Held only after the destinations are set: a stopped agent keeps its path, so releasing
        // both later starts them without a new request.
        east->SetIsStopped(true);
        west->SetIsStopped(true);
        StepSeconds(standFirst);
        east->SetIsStopped(false);
        west->SetIsStopped(false);
        float closest = 1e9f;
        StepUntil([&] {
            closest = std::min(closest, Horizontal(east->transform()->position(), west->transform()->position()));
            return east->remainingDistance() < 0.05f && west->remainingDistance() < 0.05f;
        }, 10);
        EXPECT_LT(Horizontal(east->transform()->position(), {5, 0, 0}), 0.1f);
        EXPECT_LT(Horizontal(west->transform()->position(), {-5, 0, 0.1f}), 0.1f);
        // 1.0 means that the two just touch and less that they overlapped, whatever their radii
        // are.
        return closest / (east->radius() + west->radius());
    }
};

TEST_F(NavMeshAgentTest, ReachesItsDestinationInAboutDistanceOverSpeedAndStopsAtTheStoppingDistance) {
    struct Case {
        float speed;
        float stoppingDistance;
    };
    const Case cases[] = {{3.5f, 0}, {3.5f, 2}, {6, 0.5f}, {2, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " stopping " << c.stoppingDistance);
        // A new scene for each case, so that no runner from an earlier case stands in the way.
        scene = std::make_unique<Platform::Scene>();
        Level();
        NavMeshAgent* agent = Agent("Runner", {-7, 0, -2});
        agent->SetSpeed(c.speed);
        agent->SetStoppingDistance(c.stoppingDistance);
        const Vector3 target{7, 0, 2};
        ASSERT_TRUE(agent->SetDestination(target));
        // The straight way is sqrt(14² + 4²) = 14.56 long. With a stopping distance of 2 the agent
        // walks 12.56 of it, while remainingDistance counts the whole way to the target.
        const float distance = Vector3::Distance({-7, 0, -2}, target) - c.stoppingDistance;
        EXPECT_NEAR(agent->remainingDistance(), distance + c.stoppingDistance, 0.05f);

        const float took = StepUntil([&] {
            // The speed is asked for too, because an agent could pass the distance check while
            // still rolling on.
            return agent->remainingDistance() <= c.stoppingDistance + 0.01f && agent->velocity().magnitude() < 0.05f;
        }, 20);
        // Speeding up and slowing down each cost about speed / (2 × acceleration) over the cruise.
        const float cruise = distance / c.speed;
        EXPECT_GT(took, cruise);
        // Both halves of that cost together make speed / acceleration; the 0.3 s on top is slack
        // for the last approach.
        EXPECT_LT(took, cruise + c.speed / agent->acceleration() + 0.3f);
        EXPECT_NEAR(Horizontal(agent->transform()->position(), target), c.stoppingDistance, 0.05f);
        EXPECT_NEAR(agent->transform()->position().y, 0, 0.02f);
        // Arriving does not clear the path.
        EXPECT_TRUE(agent->hasPath());

        const Vector3 rest = agent->transform()->position();
        StepSeconds(1);
        EXPECT_TRUE(Near(agent->transform()->position(), rest, 0.02f)) << "stays where it stopped";
    }
}

TEST_F(NavMeshAgentTest, WithoutAutoBrakingArrivesAtFullSpeedAndCoastsToAHalt) {
    Level();
    NavMeshAgent* agent = Agent("Runner", {-6, 0, 0});
    agent->SetAutoBraking(false);
    ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
    float fastest = 0;
    const float took = StepUntil([&] {
        fastest = std::max(fastest, agent->velocity().magnitude());
        // Ends on the position, not the remaining distance, because the agent is expected to run
        // past the target.
        return agent->transform()->position().x >= 6;
    }, 10);
    // Only the speeding up is paid for here: 12 units of cruise plus speed / (2 × acceleration).
    EXPECT_LT(took, 12 / agent->speed() + agent->speed() / (2 * agent->acceleration()) + 0.1f);
    EXPECT_GT(agent->velocity().magnitude(), 0.9f * agent->speed()) << "no slowing down before the end";
    StepSeconds(2);
    const float beyond = agent->transform()->position().x - 6;
    EXPECT_GT(beyond, 0.3f);
    // Braking evenly from speed v at acceleration a takes v² / (2a) of ground, the furthest the
    // agent may coast.
    EXPECT_LT(beyond, agent->speed() * agent->speed() / (2 * agent->acceleration()) + 0.1f);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
}

TEST_F(NavMeshAgentTest, SpeedsUpNoFasterThanItsAccelerationAndNeverBeyondItsSpeed) {
    Level();
    NavMeshAgent* agent = Agent("Runner", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    float previous = 0;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        const float speed = agent->velocity().magnitude();
        // In one frame the speed may grow by acceleration × FRAME at most; the small term absorbs
        // rounding.
        EXPECT_LE(speed - previous, agent->acceleration() * FRAME + 1e-3f);
        EXPECT_LE(speed, agent->speed() + 1e-3f);
        previous = speed;
    }
    // The loop has to end while the agent is cruising: up to speed, but not yet braking for the
    // target 16 units away.
    EXPECT_NEAR(previous, agent->speed(), 0.01f);
}

TEST_F(NavMeshAgentTest, WalksAroundAWallAndTurnsTowardsItsMotionAtItsAngularSpeed) {
    LevelWithWall();
    NavMeshAgent* agent = Agent("Walker", {0, 0, -4});
    agent->transform()->SetEulerAngles({0, 180, 0});  // facing away from the wall
    // The straight line to the target runs through the middle of the wall, so the agent has to go
    // round one end.
    ASSERT_TRUE(agent->SetDestination({0, 0, 4}));
    std::vector<Vector3> trail{agent->transform()->position()};
    Platform::Quaternion previous = agent->transform()->rotation();
    StepUntil([&] {
        trail.push_back(agent->transform()->position());
        const Platform::Quaternion now = agent->transform()->rotation();
        // StepUntil steps a single frame between two calls, so `previous` is one frame old and the
        // turn is bounded by one frame's share of the angular speed.
        EXPECT_LE(Platform::Quaternion::Angle(previous, now), agent->angularSpeed() * FRAME + 0.01f);
        previous = now;
        return agent->remainingDistance() < 0.01f;
    }, 10);
    EXPECT_LT(Horizontal(agent->transform()->position(), {0, 0, 4}), 0.05f);
    EXPECT_GT(ClosestApproachToWall(trail), 0.3f);
    // It came from around the wall's end heading for the target: roughly along +z, turned from the right or left.
    EXPECT_LT(Vector3::Angle(agent->transform()->forward(), {0, 0, 1}), 60);
}

TEST_F(NavMeshAgentTest, CrossingAgentsKeepApartAndBothArrive) {
    // They start 10 apart without standing first and meet at walking speed. 0.9 lets their edges
    // overlap slightly.
    EXPECT_GT(CrossOver(10, 0), 0.9f);
}

TEST_F(NavMeshAgentTest, AgentsThatStoodFaceToFaceStillSteerAroundEachOtherWhenTheyGo) {
    // Steering around each other keeps a margin; agents that only push each other apart brush shoulders (1.0).
    EXPECT_GT(CrossOver(3, 0.5f), 1.15f);
}

TEST_F(NavMeshAgentTest, TimeScaleZeroAndIsStoppedHoldAgentsWithoutLosingTheirPath) {
    Level();
    NavMeshAgent* agent = Agent("Runner", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    StepSeconds(0.5f);
    const Vector3 frozenAt = agent->transform()->position();

    scene->clock().SetTimeScale(0);
    StepSeconds(1);
    // Compared exactly: with no game time passing, the agent must not move at all. The stopped
    // agent below gets a tolerance instead.
    EXPECT_EQ(agent->transform()->position(), frozenAt);
    scene->clock().SetTimeScale(1);
    StepSeconds(0.25f);
    // More than 0.5 in a quarter of a second means over 2 units per second on average, so the
    // agent picks up its walk promptly.
    EXPECT_GT(agent->transform()->position().x, frozenAt.x + 0.5f);

    agent->SetIsStopped(true);
    // Gives the agent time to brake before its resting place is read.
    StepSeconds(1);
    const Vector3 stoppedAt = agent->transform()->position();
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(agent->transform()->position(), stoppedAt, 1e-3f));
    EXPECT_TRUE(agent->hasPath());
    agent->SetIsStopped(false);
    StepUntil([&] { return agent->remainingDistance() < 0.01f; }, 10);
    EXPECT_LT(Horizontal(agent->transform()->position(), {8, 0, 0}), 0.05f);
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshReportsItAndItsPathCallsFailCleanly) {
    Level();
    NavMeshAgent* agent = Agent("Stray", {40, 0, 40});
    NavMeshPath valid;
    // Made by the mesh query, not by the agent, so that SetPath below can only fail because of
    // where the agent stands.
    ASSERT_TRUE(Platform::NavMesh::CalculatePath({0, 0, 0}, {3, 0, 3}, valid));

    EXPECT_FALSE(agent->isOnNavMesh());
    NavMeshPath path;
    EXPECT_FALSE(agent->CalculatePath({0, 0, 0}, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::Invalid);
    EXPECT_FALSE(agent->SetPath(valid));
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    EXPECT_FALSE(agent->hasPath());
    // Without a path the distance reads 0, the same as on arrival; hasPath tells the two apart.
    EXPECT_EQ(agent->remainingDistance(), 0);
    StepSeconds(0.5f);
    // Still exactly where it was put: an agent without a mesh is not pulled towards the nearest
    // floor.
    EXPECT_EQ(agent->transform()->position(), Vector3(40, 0, 40));

    // Moved onto the mesh by hand, or warped there, it joins the mesh.
    agent->transform()->SetPosition({2, 0.3f, 2});
    // The agent joins from 0.3 above the floor and is set down on it as part of this call, before
    // a frame runs.
    EXPECT_TRUE(agent->SetDestination({4, 0, 4}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform()->position().y, 0, 0.02f) << "placed on the mesh";
    // A failed warp is not without effect: the agent was on the mesh before it and is off it
    // afterwards.
    EXPECT_FALSE(agent->Warp({-30, 0, 0}));
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->Warp({-3, 0, 0}));
    EXPECT_TRUE(agent->isOnNavMesh());
    // The path to {4, 0, 4} did not survive the warps, although the agent is back on the mesh.
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavMeshAgentTest, DisabledAgentFailsCleanlyAndRejoinsWhenEnabled) {
    Level();
    NavMeshAgent* agent = Agent("Runner", {0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    const Vector3 at = agent->transform()->position();
    StepSeconds(0.5f);
    // While disabled, the agent writes nothing to the transform.
    EXPECT_EQ(agent->transform()->position(), at);

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    // Enabling brings back the place on the mesh but not the path, so the destination is set
    // again.
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5f);
    EXPECT_GT(agent->transform()->position().x, at.x + 0.5f);
}

TEST_F(NavMeshAgentTest, SetPathFollowsAPartialPathToItsEndAndAPathMadeElsewhereFromWhereTheAgentIs) {
    LevelWithWall();
    NavMeshAgent* agent = Agent("Walker", {6, 0, -3});
    NavMeshPath partial;
    ASSERT_TRUE(agent->CalculatePath({0, 0, 0}, partial));  // inside the wall
    ASSERT_EQ(partial.status(), NavMeshPathStatus::Partial);
    ASSERT_TRUE(agent->SetPath(partial));
    StepUntil([&] { return agent->remainingDistance() < 0.01f; }, 10);
    // The end of a partial path is its last corner, not the target it was asked for.
    EXPECT_LT(Horizontal(agent->transform()->position(), partial.corners().back()), 0.05f);

    NavMeshPath elsewhere;
    ASSERT_TRUE(Platform::NavMesh::CalculatePath({-6, 0, -6}, {-6, 0, 6}, elsewhere));
    // The path starts at {-6, 0, -6}, far from the agent. It is accepted all the same, and the
    // agent has to find its own way to the path's end.
    ASSERT_TRUE(agent->SetPath(elsewhere));
    StepUntil([&] { return agent->remainingDistance() < 0.01f; }, 10);
    EXPECT_LT(Horizontal(agent->transform()->position(), {-6, 0, 6}), 0.05f);

    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, TransformMovedByHandKeepsTheDestination) {
    Level();
    NavMeshAgent* agent = Agent("Runner", {-8, 0, 0});
    ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
    StepSeconds(0.5f);
    agent->transform()->SetPosition({0, 0, 6});
    // One frame is enough for the agent to take over the new position; 0.2 allows for the step it
    // walks in that frame. Had it kept its own, it would be back on the line z = 0.
    StepFrames(1);
    EXPECT_LT(Horizontal(agent->transform()->position(), {0, 0, 6}), 0.2f);
    // No new SetDestination: the old target still holds from the new place.
    StepUntil([&] { return agent->remainingDistance() < 0.01f; }, 10);
    EXPECT_LT(Horizontal(agent->transform()->position(), {8, 0, 0}), 0.05f);
}

}  // namespace
}  // namespace Orvane::Testing
