/*
 * Checks how an AgentController finds points on the navigation mesh, takes or refuses
 * destinations, changes speed and switches off, first alone and then inside monsters that walk and
 * fight. SetUp measures where the mesh ends along +x, and OffMesh turns a distance into a point
 * that far beyond this edge, so the reach tests do not depend on where exactly the edge falls. A
 * controller gets one frame to start before it is given orders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CombatFixture.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshHit.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

// The arena's floor ends at x = 30; the mesh edge is where the navigation build puts it.
class AgentControllerTest : public CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        BuildArena();
        StepFrames(1);
        Platform::NavMeshHit hit;
        // The floor ends about 70 short of x = 100, well inside the search radius of 200, so the
        // nearest point found lies on the mesh's edge. If the search fails, the fatal assertion
        // keeps the test body from running with edge still 0.
        ASSERT_TRUE(Platform::NavMesh::SamplePosition({100, 0, 0}, 200, hit));
        edge = hit.position.x;
    }

    // A point off the mesh whose nearest mesh point is `distance` away.
    Vector3 OffMesh(float distance) const { return {edge + distance, 0, 0}; }

    AgentController* Controller(const Vector3& position) {
        Platform::GameObject* object = Create("Walker");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<Platform::NavMeshAgent>()->SetSpeed(3);
        AgentController* controller = object->AddComponent<AgentController>();
        object->SetActive(true);
        return controller;
    }

    float edge = 0;
};

struct ReachCase {
    float distance;
    bool found;
};

class NearestMeshPointTest : public AgentControllerTest, public ::testing::WithParamInterface<ReachCase> {};

// The search widens in steps: 0.05 is caught by the first radius, 25 is missed at 12.8 and caught
// at 25.6, and 26.5 lies beyond the last one, so no path is made.
TEST_P(NearestMeshPointTest, DestinationOffTheMeshGoesToItsNearestPointWithin25Point6) {
    AgentController* controller = Controller({0, 0, 0});
    StepFrames(1);
    controller->GoTo(OffMesh(GetParam().distance), false, 0);
    if (GetParam().found) {
        ASSERT_TRUE(controller->Agent()->hasPath());
        EXPECT_NEAR(controller->Agent()->destination().x, edge, 0.3f);
    } else {
        EXPECT_FALSE(controller->Agent()->hasPath());
    }
}

// The radii tried from 0.1 are 0.1, 0.2, ... 12.8, 25.6: nothing beyond.
INSTANTIATE_TEST_SUITE_P(Cases, NearestMeshPointTest,
                         ::testing::Values(ReachCase{0.05f, true}, ReachCase{3, true}, ReachCase{25, true},
                                           ReachCase{26.5f, false}));

// From 0.3 the radii run 0.3, 0.6, ... 19.2, 38.4: 19.2 is not yet past 20, so one more doubling
// follows, which finds 38 but not 39. From 0.1 the last one is 25.6. A start of 30 is already past
// 20 and is tried once as it is.
TEST_F(AgentControllerTest, FindClosestNavPointDoublesItsRadiusUntilPast20) {
    struct Case {
        float start, distance;
        bool found;
    };
    for (const Case& c : {Case{0.3f, 38, true}, Case{0.3f, 39, false}, Case{0.1f, 25, true}, Case{0.1f, 26, false},
                          Case{30, 29, true}, Case{30, 31, false}}) {
        const Vector3 point = AgentController::FindClosestNavPoint(OffMesh(c.distance), c.start);
        // The zero vector means that nothing was found. It cannot be mistaken for a hit here, as
        // the edge lies far from x = 0.
        EXPECT_EQ(point != Vector3::zero(), c.found) << "from " << c.start << " at " << c.distance;
        if (c.found) {
            EXPECT_NEAR(point.x, edge, 0.3f);
        }
    }
}

TEST_F(AgentControllerTest, StartPutsTheObjectOnTheMeshOrAtTheOriginWhenTooFar) {
    AgentController* near = Controller(OffMesh(30));
    AgentController* far = Controller(OffMesh(40));
    StepFrames(1);
    EXPECT_NEAR(near->transform()->position().x, edge, 0.3f);
    // At the origin, standing on the mesh there.
    EXPECT_NEAR(far->transform()->position().x, 0, 1e-4f);
    EXPECT_NEAR(far->transform()->position().z, 0, 1e-4f);
    EXPECT_NEAR(far->transform()->position().y, 0, 0.05f);
}

TEST_F(AgentControllerTest, CooldownIgnoresDestinationsUntilItRunsOutAndPausesForAdvertisements) {
    AgentController* controller = Controller({0, 0, 0});
    StepFrames(1);
    const auto destinationX = [&] { return controller->Agent()->destination().x; };
    controller->GoTo({5, 0, 0}, false, 1);
    EXPECT_NEAR(destinationX(), 5, 0.1f);
    controller->GoTo({-5, 0, 0}, false, 1);
    EXPECT_NEAR(destinationX(), 5, 0.1f);

    ShowAdvertisement();
    // Two seconds would outlast the cooldown of 1, yet the next call is still refused: the timer
    // stands still while the advertisement shows.
    StepSeconds(2);
    controller->GoTo({-5, 0, 0}, false, 1);
    EXPECT_NEAR(destinationX(), 5, 0.1f);
    // Without a cooldown of its own a call is always taken.
    controller->GoTo({8, 0, 0}, false, 0);
    EXPECT_NEAR(destinationX(), 8, 0.1f);

    CloseAdvertisement();
    // The destination goes from 8 to 5 and not on to -5, so this call is taken and starts a new
    // cooldown that refuses the next.
    controller->GoTo({5, 0, 0}, false, 1);
    controller->GoTo({-5, 0, 0}, false, 1);
    EXPECT_NEAR(destinationX(), 5, 0.1f);
    StepSeconds(1.05f);
    controller->GoTo({-5, 0, 0}, false, 1);
    EXPECT_NEAR(destinationX(), -5, 0.1f);
}

TEST_F(AgentControllerTest, TimedSpeedChangeRestoresThePreviousSpeed) {
    AgentController* controller = Controller({0, 0, 0});
    StepFrames(1);
    controller->SetSpeed(7, true, 0.5f);
    EXPECT_FLOAT_EQ(controller->GetSpeed(), 7);
    // Passing false makes a change that is not remembered: ResetSpeed goes back to 7 while the
    // timed change lasts and to 3 once it has run out.
    controller->SetSpeed(1, false, -1);
    controller->ResetSpeed();
    EXPECT_FLOAT_EQ(controller->GetSpeed(), 7);
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(controller->GetSpeed(), 3);
    controller->SetSpeed(1, false, -1);
    controller->ResetSpeed();
    EXPECT_FLOAT_EQ(controller->GetSpeed(), 3);
}

TEST_F(AgentControllerTest, DisableSwitchesTheAgentOffAndTheNextGoToOnAgain) {
    AgentController* controller = Controller({0, 0, 0});
    StepFrames(1);
    controller->Disable();
    EXPECT_FALSE(controller->Agent()->enabled());
    controller->GoTo({4, 0, 4}, false, 0);
    EXPECT_TRUE(controller->Agent()->enabled());
    EXPECT_TRUE(controller->Agent()->hasPath());
}

TEST_F(AgentControllerTest, ActiveMonstersWalkIntoReachOfTheirTargetAndSwing) {
    BuildSides();
    Monster* walker = MakeMonster(character, {-10, 0, 0}, {.range = 2, .navigates = true});
    Monster* target = MakeMonster(opponent, {10, 0, 0});
    // An idle target stays put, so closing the distance is up to the walker alone.
    target->SetIdle();
    bool swung = false;
    for (int frame = 0; frame < 360 && !swung; ++frame) {
        StepFrames(1);
        // canAttack drops when the swing begins, so the loop ends in that very frame and the
        // distance below is the one at the swing.
        swung = !walker->canAttack;
    }
    ASSERT_TRUE(swung);
    EXPECT_LT(Platform::Vector3::Distance(walker->transform()->position(), target->transform()->position()), 2.0f);
    // The swing stops the agent until the blow lands.
    EXPECT_FLOAT_EQ(walker->agentController()->GetSpeed(), 0);
}

TEST_F(AgentControllerTest, SetIdleStopsTheMonsterWhereItStands) {
    BuildSides();
    Monster* walker = MakeMonster(character, {-10, 0, 0}, {.navigates = true});
    MakeMonster(opponent, {10, 0, 0});
    // Half a second of walking comes first, so that there is motion to stop; the 0.3 below leaves
    // room for a small drift.
    StepSeconds(0.5f);
    walker->SetIdle();
    const Vector3 stopped = walker->transform()->position();
    StepSeconds(1);
    EXPECT_LT(Platform::Vector3::Distance(walker->transform()->position(), stopped), 0.3f);
    EXPECT_FALSE(Behaviour(walker)->enabled());
    EXPECT_FALSE(walker->agentController()->enabled());
}

}  // namespace
}  // namespace Orvane::Testing
