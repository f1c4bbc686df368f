#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "arena/Conveyor.h"
#include "arena/MoleSpawner.h"
#include "arena/ZoneBonus.h"
#include "content/MapBuilder.h"
#include "content/MonsterBuilder.h"
#include "content/StartingDice.h"
#include "core/Map.h"
#include "dice/Challenger.h"
#include "dice/Dice.h"
#include "dice/Hand.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"

namespace Orvane::Content {
namespace {

TEST(MapBuilderTest, BuildsAFloorAndTheObstaclesUnderAMapRoot) {
    auto level = MapBuilder::Build("MapX", R"({
        "floor": {"width": 10, "length": 20},
        "obstacles": [{"name": "Rock", "position": [1, 0.5, 2], "size": [1, 1, 2], "rotationY": 90}]
    })");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsTemplate());
    EXPECT_NE(level->GetComponent<Map>(), nullptr);
    ASSERT_EQ(level->transform()->childCount(), 3);
    EXPECT_EQ(level->transform()->GetChild(0)->localScale(), (Platform::Vector3{10, 0.5f, 20}));
    Platform::Transform* rimFar = level->transform()->Find("Rim/RimFar");
    ASSERT_NE(rimFar, nullptr) << "a layout without a rim gets the default one";
    EXPECT_EQ(rimFar->localScale(), (Platform::Vector3{10, 1, 0.4f}));
    Platform::Transform* rock = level->transform()->Find("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->localPosition(), (Platform::Vector3{1, 0.5f, 2}));
    EXPECT_NEAR(rock->localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(rock->gameObject()->CompareTag("Obstacle"));
}

TEST(MapBuilderTest, RimKeepsDiceRollingAtFullSpeedOnTheFloor) {
    auto level = MapBuilder::Build("MapX", R"({"floor": {"width": 10, "length": 20}, "rim": {"height": 0.8, "thickness": 0.3}})");
    ASSERT_NE(level, nullptr);
    // Rolling at full speed every way, and lobbed over the drawn wall (the unseen barrier above it stops those).
    const Platform::Vector3 velocities[] = {{30, 2, 0}, {-30, 2, 0}, {0, 2, 30}, {0, 2, -30}, {18, 2, 24},
                                            {9, 9, 0},  {-9, 9, 3}};
    for (const Platform::Vector3& velocity : velocities) {
        SCOPED_TRACE(testing::Message() << "thrown at " << velocity.x << ", " << velocity.y << ", " << velocity.z);
        Platform::Scene scene;
        Platform::Instantiate(*level);
        Platform::GameObject* die = Platform::GameObject::Create("Die");
        die->transform()->SetPosition({0, 0.5f, 0});
        die->AddComponent<Platform::BoxCollider>()->SetSize(Platform::Vector3::one() * 0.5f);
        auto* body = die->AddComponent<Platform::Rigidbody>();
        body->SetVelocity(velocity);
        for (int i = 0; i < 200; ++i) scene.Step(0.02f);
        const Platform::Vector3 at = die->transform()->position();
        EXPECT_LT(std::abs(at.x), 5.0f);
        EXPECT_LT(std::abs(at.z), 10.0f);
        EXPECT_GT(at.y, 0.0f);
    }
}

TEST(MapBuilderTest, MalformedLayoutsAreRefusedWithTheMapNamed) {
    const char* layouts[] = {
        "not json",
        "[1, 2]",
        R"({"obstacles": []})",
        R"({"floor": {"width": -1, "length": 5}})",
        R"({"floor": {"width": 5, "length": 5}, "obstacles": [{"position": [0, 0], "size": [1, 1, 1]}]})",
        R"({"floor": {"width": 5, "length": 5}, "obstacles": [{"position": [0, 0, 0], "size": [1, 0, 1]}]})",
        R"({"floor": {"width": 5, "length": 5}, "obstacles": {"a": 1}})",
        R"({"floor": {"width": 5, "length": 5}, "opponent": 5})",
        R"({"floor": {"width": 5, "length": 5}, "opponent": {}})",
        R"({"floor": {"width": 5, "length": 5}, "rim": 1})",
        R"({"floor": {"width": 5, "length": 5}, "rim": {"height": 0}})",
        R"({"floor": {"width": 5, "length": 5}, "rim": {"thickness": "thin"}})",
        R"({"floor": {"width": 5, "length": 5}, "rim": {"barrier": -2}})",
        R"({"floor": {"width": 5, "length": 5}, "elements": {"kind": "rewardZone"}})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"position": [0, 0, 0]}]})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"kind": "lavaZone", "position": [0, 0, 0]}]})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"kind": "rewardZone", "position": [3, 0, 0]}]})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"kind": "evolveZone", "position": [0, 0]}]})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"kind": "conveyor", "position": [0, 0, 0]}]})",
        R"({"floor": {"width": 5, "length": 5},
            "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 9]}]})",
        R"({"floor": {"width": 5, "length": 5},
            "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 2], "speed": 0}]})",
        R"({"floor": {"width": 5, "length": 5},
            "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 2], "speed": 5}]})",
        R"({"floor": {"width": 5, "length": 5}, "elements": [{"kind": "moles", "holes": []}]})",
        R"({"floor": {"width": 5, "length": 5},
            "elements": [{"kind": "moles", "holes": [[0, 0, 0]], "interval": 0.1}]})",
        R"({"floor": {"width": 5, "length": 5},
            "elements": [{"kind": "moles", "holes": [[0, 0, 0]], "timeToLive": "long"}]})",
    };
    // No die templates are registered, so an opponent cannot be given its dice.
    Platform::Resources::Clear();
    for (const char* layout : layouts) {
        Platform::LogCapture log;
        EXPECT_EQ(MapBuilder::Build("MapBad", layout), nullptr) << layout;
        EXPECT_TRUE(log.Contains("level layout MapBad")) << layout;
        if (std::string(layout).find("elements") != std::string::npos) {
            EXPECT_TRUE(log.Contains("element")) << "names the element: " << layout;
        }
    }
}

TEST(MapBuilderTest, EveryShippedLevelBuildsWithItsOpponentAndAWalkableArenaAroundItsObstacles) {
    Platform::Resources::Clear();
    ASSERT_GT(MonsterBuilder::RegisterAll(), 0);
    ASSERT_TRUE(StartingDice::RegisterAll());
    const int count = MapBuilder::RegisterAll();
    EXPECT_EQ(count, 12) << "twelve distinct levels before the list repeats";
    std::set<std::string> kinds;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("Map" + std::to_string(i));
        Platform::Scene scene;
        Map* level = Platform::Resources::Load<Map>("Maps/Map" + std::to_string(i));
        ASSERT_NE(level, nullptr);
        const Platform::GameObject* levelTemplate = level->gameObject();
        const Challenger* opponent = levelTemplate->GetComponentInChildren<Challenger>(true);
        ASSERT_NE(opponent, nullptr);
        EXPECT_GT(opponent->transform()->position().z, 5) << "on the far side, facing the player";
        EXPECT_LT(opponent->transform()->forward().z, -0.99f);
        for (const Hand* hand : {opponent->LeftHand(), opponent->RightHand()}) {
            ASSERT_NE(hand, nullptr);
            ASSERT_NE(hand->ReserveDice(), nullptr);
            EXPECT_TRUE(hand->ReserveDice()->transform()->IsChildOf(hand->transform()));
        }
        EXPECT_NE(opponent->MonsterDiceReserve(), nullptr);
        EXPECT_GT(opponent->TimePerThrow(), 0);
        if (opponent->_dummy) {
            EXPECT_TRUE(opponent->_dummy->transform()->IsChildOf(levelTemplate->transform()));
        }

        Platform::GameObject* map = Platform::Instantiate(*levelTemplate);
        scene.Step(1.0f / 60);
        const Challenger* fresh = map->GetComponentInChildren<Challenger>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, opponent) << "every map brings its own opponent";
        ASSERT_NE(fresh->LeftHand(), nullptr);
        EXPECT_TRUE(fresh->LeftHand()->transform()->IsChildOf(fresh->transform())) << "the hands came along";
        Platform::NavMeshHit hit;
        ASSERT_TRUE(Platform::NavMesh::SamplePosition({0, 0, -10}, 1.0f, hit)) << "the player's end of the floor";
        Platform::NavMeshPath path;
        EXPECT_TRUE(Platform::NavMesh::CalculatePath(hit.position, {0, 0, 10}, path));
        EXPECT_EQ(path.status(), Platform::NavMeshPathStatus::Complete) << "one end of the arena reaches the other";
        ASSERT_TRUE(Platform::NavMesh::SamplePosition(fresh->transform()->position(), 1.0f, hit)) << "the opponent";

        int elements = 0;
        for (const ZoneBonus* zone : map->GetComponentsInChildren<ZoneBonus>()) {
            ++elements;
            kinds.insert(zone->gameObject()->name());
            // On the open floor, where dice roll in and what they summon walks away.
            const Platform::Vector3 foot = zone->transform()->position() + Platform::Vector3::down() * 0.5f;
            EXPECT_TRUE(Platform::NavMesh::SamplePosition(foot, 0.3f, hit)) << zone->gameObject()->name();
        }
        for (const Conveyor* belt : map->GetComponentsInChildren<Conveyor>()) {
            ++elements;
            kinds.insert("Conveyor");
            EXPECT_TRUE(Platform::NavMesh::SamplePosition(belt->transform()->position(), 0.3f, hit)) << "walkable";
        }
        for (const MoleSpawner* holes : map->GetComponentsInChildren<MoleSpawner>()) {
            ++elements;
            kinds.insert("Moles");
            for (const Platform::Vector3& hole : holes->_holes)
                EXPECT_TRUE(Platform::NavMesh::SamplePosition(hole, 0.3f, hit)) << "a mole hole on the floor";
        }
        if (i >= 2) {
            EXPECT_GT(elements, 0) << "every level from the third on has arena elements";
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"TornadoZone", "RewardZone", "MultiplierZone", "EvolveZone", "Conveyor",
                                            "Moles"}));
    Platform::Resources::Clear();
}

}  // namespace
}  // namespace Orvane::Content
