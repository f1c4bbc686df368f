#include <gtest/gtest.h>

#include "content/MapBuilder.h"
#include "core/Map.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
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
    ASSERT_EQ(level->transform()->childCount(), 2);
    EXPECT_EQ(level->transform()->GetChild(0)->localScale(), (Platform::Vector3{10, 0.5f, 20}));
    Platform::Transform* rock = level->transform()->Find("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->localPosition(), (Platform::Vector3{1, 0.5f, 2}));
    EXPECT_NEAR(rock->localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(rock->gameObject()->CompareTag("Obstacle"));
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
    };
    for (const char* layout : layouts) {
        Platform::LogCapture log;
        EXPECT_EQ(MapBuilder::Build("MapBad", layout), nullptr) << layout;
        EXPECT_TRUE(log.Contains("level layout MapBad")) << layout;
    }
}

TEST(MapBuilderTest, EveryShippedLevelBuildsAndGivesAWalkableArenaAroundItsObstacles) {
    Platform::Resources::Clear();
    const int count = MapBuilder::RegisterAll();
    EXPECT_GE(count, 2);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("Map" + std::to_string(i));
        Platform::Scene scene;
        Map* level = Platform::Resources::Load<Map>("Maps/Map" + std::to_string(i));
        ASSERT_NE(level, nullptr);
        Platform::Instantiate(*level->gameObject());
        scene.Step(1.0f / 60);
        Platform::NavMeshHit hit;
        ASSERT_TRUE(Platform::NavMesh::SamplePosition({0, 0, -10}, 1.0f, hit)) << "the player's end of the floor";
        Platform::NavMeshPath path;
        EXPECT_TRUE(Platform::NavMesh::CalculatePath(hit.position, {0, 0, 10}, path));
        EXPECT_EQ(path.status(), Platform::NavMeshPathStatus::Complete) << "one end of the arena reaches the other";
    }
    Platform::Resources::Clear();
}

}  // namespace
}  // namespace Orvane::Content
