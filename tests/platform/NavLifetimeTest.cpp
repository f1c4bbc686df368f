/*
 * Counts navigation memory blocks and live objects around whole scenes, and creates, disables and
 * destroys agents and levels while agents are walking. The tests share the fixture's scene and
 * watch objects through Ref handles, which turn false once the object is destroyed.
 * Object::Destroy takes effect at the end of the frame, so a frame is stepped before a handle is
 * expected to be empty. Losing a mesh or being disabled costs an agent its path at once, and the
 * destination has to be given again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/NavFixture.h"
#include "platform/Recorder.h"
#include "platform/nav/NavMemory.h"
#include "platform/nav/NavMesh.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::NavMeshAgent;
using Platform::Object;
using Platform::Ref;
using Platform::Vector3;

using NavLifetimeTest = NavFixture;

TEST_F(NavLifetimeTest, ScenesBuiltPlayedAndTornDownManyTimesLeakNothing) {
    // The fixture's own scene has to go before the baselines are read, or its objects would be
    // counted in them and no later teardown could match.
    scene.reset();
    const size_t blocksBefore = Platform::NavMemory::OutstandingBlocks();
    const size_t objectsBefore = Platform::ObjectTable::LiveCount();
    for (int round = 0; round < 8; ++round) {
        scene = std::make_unique<Platform::Scene>();
        LevelWithWall();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 12; ++i) {
            // Agent i walks from x = -6 + i to 6 - i, so each straight line crosses z = 0 at x =
            // 0, the middle of the wall, and the agents crowd each other on the way round.
            agents.push_back(Agent("Agent", {-6.0f + i, 0, -5}));
            agents.back()->SetDestination({6.0f - i, 0, 5});
        }
        StepFrames(20);
        // One agent destroyed and one disabled in mid-walk, so that the teardown also meets agents
        // that left early in either way.
        Object::Destroy(agents[3]->gameObject());
        agents[5]->SetEnabled(false);
        StepFrames(10);
        EXPECT_GT(Platform::NavMemory::OutstandingBlocks(), blocksBefore) << "the mesh and the crowd are held";
        scene.reset();
        EXPECT_EQ(Platform::NavMemory::OutstandingBlocks(), blocksBefore);
        EXPECT_EQ(Platform::ObjectTable::LiveCount(), objectsBefore);
    }
}

TEST_F(NavLifetimeTest, AgentsComeAndGoInsideCallbacksAndFromTemplates) {
    Level();
    auto monster = GameObject::CreateTemplate("Monster");
    monster->AddComponent<NavMeshAgent>()->SetSpeed(5);

    Journal journal;
    std::vector<Ref<NavMeshAgent>> spawned;
    NavMeshAgent* doomed = Agent("Doomed", {-3, 0, -3});
    doomed->SetDestination({3, 0, 3});
    Ref<NavMeshAgent> doomedRef = doomed;
    int frame = 0;
    // Runs inside StepFrames and holds the locals by reference. The check for frame 8 ends the
    // spawning, so the later StepSeconds adds no more agents.
    Create("Director")->AddComponent<Recorder>(&journal, "director")->action = [&](Recorder&, std::string_view hook) {
        if (hook != "Update" || frame == 8) return;
        ++frame;
        // Spawned and sent off in the same callback; the spawn's own first frame comes later.
        GameObject* copy = Platform::Instantiate(*monster, {-5.0f + frame * 0.5f, 0, 0}, Platform::Quaternion::identity());
        NavMeshAgent* agent = copy->GetComponent<NavMeshAgent>();
        EXPECT_TRUE(agent->isOnNavMesh());
        EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
        spawned.emplace_back(agent);
        if (frame == 3 && doomedRef) Object::Destroy(doomedRef->gameObject());
        // Off in one frame and on in the next: the agent is back on the mesh but without a path,
        // as checked at the end.
        if (frame == 4) spawned[0]->SetEnabled(false);
        if (frame == 5) spawned[0]->SetEnabled(true);
        if (frame == 6) Object::Destroy(spawned[1].Get());  // the component alone
    };
    StepFrames(8);
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(spawned[1]);
    EXPECT_EQ(monster->GetComponent<NavMeshAgent>()->isOnNavMesh(), false) << "the template takes no part";
    StepSeconds(4);
    // Starts at 2 because agent 0 lost its path and agent 1 its component. The rest share one
    // target and cannot all stand on it, hence the wide tolerance.
    for (size_t i = 2; i < spawned.size(); ++i) {
        ASSERT_TRUE(spawned[i]);
        EXPECT_LT(Vector3::Distance(spawned[i]->transform()->position(), {5, 0, 5}), 2.5f) << "agent " << i;
    }
    EXPECT_TRUE(spawned[0]->isOnNavMesh());
    EXPECT_FALSE(spawned[0]->hasPath()) << "disabling dropped its path";
    scene.reset();  // before the journal its recorder writes to
}

TEST_F(NavLifetimeTest, ReplacingTheLevelMovesAgentsToTheNewMesh) {
    GameObject* oldLevel = Level("Old");
    NavMeshAgent* survivor = Agent("Survivor", {2, 0, 2});
    NavMeshAgent* onOldLevel = Create("Child", oldLevel->transform())->AddComponent<NavMeshAgent>();
    Ref<NavMeshAgent> onOldLevelRef = onOldLevel;
    survivor->SetDestination({-2, 0, -2});
    StepFrames(5);

    auto next = GameObject::CreateTemplate("Next");
    next->AddComponent<Platform::NavMeshSurface>();
    GameObject* floor = GameObject::Create("Floor", next->transform());
    floor->transform()->SetLocalPosition({0, 1.5f, 0});
    // Centred at y = 1.5 and 1 thick, the new floor has its top at y = 2, which tells it from the
    // old one at y = 0.
    floor->AddComponent<Platform::BoxCollider>()->SetSize({30, 1, 30});
    // Same frame, as an arena reset does it: the old level goes at the end of the frame, the new one comes now.
    Object::Destroy(oldLevel);
    Platform::Instantiate(*next);
    EXPECT_FALSE(survivor->hasPath()) << "the old mesh's path went with it";
    // No frame has passed since the swap: this call alone has to find the survivor, still at the
    // old floor's height, a place on the new mesh.
    EXPECT_TRUE(survivor->SetDestination({10, 2, 10}));
    EXPECT_TRUE(survivor->isOnNavMesh());
    EXPECT_NEAR(survivor->transform()->position().y, 2, 0.02f) << "placed on the new floor";
    StepFrames(1);
    EXPECT_FALSE(onOldLevelRef);
    StepSeconds(5);
    EXPECT_LT(Vector3::Distance(survivor->transform()->position(), {10, 2, 10}), 0.1f);
}

TEST_F(NavLifetimeTest, AgentsLoseTheMeshWhenItGoesAndFindTheNextOne) {
    GameObject* level = Level();
    NavMeshAgent* agent = Agent("Agent", {0, 0, 0});
    agent->SetDestination({5, 0, 0});
    // Switching the level off takes its mesh away at once; the checks below run before another
    // frame.
    level->SetActive(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    StepFrames(3);
    level->SetActive(true);
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->isOnNavMesh());
}

}  // namespace
}  // namespace Orvane::Testing
