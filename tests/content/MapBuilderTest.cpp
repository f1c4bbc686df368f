/*
 * Feeds JSON layouts to MapBuilder and checks the level templates that come out, the complaints
 * logged for bad ones, and the list of levels registered from a resource folder. Build turns one
 * layout text into a template that the caller holds, or returns null after logging why.
 * RegisterAll goes through the numbered files and leaves usable templates in Resources, where Load
 * finds them by path. The last test joins the pieces: it registers monsters, dice and maps in that
 * order, then instantiates each level and queries its navigation mesh. Resources is shared by the
 * whole process, so tests that change it clear it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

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
#include "menus/ExcludeBonus.h"
#include "platform/base/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Content {
namespace {

// The one obstacle sets every optional field, so name, position and rotation can each be traced
// from the layout to the built object. The floor and the rim are checked by their scale.
TEST(MapBuilderTest, BuildsAFloorAndTheObstaclesUnderAMapRoot) {
    auto level = MapBuilder::Build("MapX", R"({
        "floor": {"width": 10, "length": 20},
        "obstacles": [{"name": "Rock", "position": [1, 0.5, 2], "size": [1, 1, 2], "rotationY": 90}]
    })");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->IsTemplate());
    EXPECT_NE(level->GetComponent<Map>(), nullptr);
    // The three children are the floor, the rim group and the one obstacle. The floor has to come
    // first, because the next check reaches it by index and not by name.
    ASSERT_EQ(level->transform()->childCount(), 3);
    EXPECT_EQ(level->transform()->GetChild(0)->localScale(), (Platform::Vector3{10, 0.5f, 20}));
    Platform::Transform* rimFar = level->transform()->Find("Rim/RimFar");
    ASSERT_NE(rimFar, nullptr) << "a layout without a rim gets the default one";
    // The far rim takes its length from the floor's width of 10. The height of 1 and thickness of
    // 0.4 are the defaults used when the layout has no "rim" entry.
    EXPECT_EQ(rimFar->localScale(), (Platform::Vector3{10, 1, 0.4f}));
    Platform::Transform* rock = level->transform()->Find("Rock");
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->localPosition(), (Platform::Vector3{1, 0.5f, 2}));
    EXPECT_NEAR(rock->localEulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(rock->gameObject()->CompareTag("Obstacle"));
}

TEST(MapBuilderTest, AMapNamesTheBonusesThatDoNotRunOnIt) {
    auto level = MapBuilder::Build("MapX", R"({"floor": {"width": 5, "length": 5}, "excludeBonuses": ["hotdog"]})");
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->GetComponent<ExcludeBonus>(), nullptr);
    EXPECT_EQ(level->GetComponent<ExcludeBonus>()->bonuses, std::vector<std::string>{"hotdog"});
    // Without an "excludeBonuses" entry the component is absent altogether, so code that reads it
    // must cope with null and not expect an empty list.
    EXPECT_EQ(MapBuilder::Build("MapY", R"({"floor": {"width": 5, "length": 5}})")->GetComponent<ExcludeBonus>(),
              nullptr);
}

// The floor is centred on the origin, so a width of 10 and a length of 20 put its edges at 5 in x
// and 10 in z. A die that ends inside those bounds and above zero has neither passed through the
// rim nor fallen off the floor.
TEST(MapBuilderTest, RimKeepsDiceRollingAtFullSpeedOnTheFloor) {
    auto level = MapBuilder::Build("MapX", R"({"floor": {"width": 10, "length": 20}, "rim": {"height": 0.8, "thickness": 0.3}})");
    ASSERT_NE(level, nullptr);
    // Rolling at full speed every way, and lobbed over the drawn wall (the unseen barrier above it stops those).
    const Platform::Vector3 velocities[] = {{30, 2, 0}, {-30, 2, 0}, {0, 2, 30}, {0, 2, -30}, {18, 2, 24},
                                            {9, 9, 0},  {-9, 9, 3}};
    for (const Platform::Vector3& velocity : velocities) {
        SCOPED_TRACE(testing::Message() << "thrown at " << velocity.x << ", " << velocity.y << ", " << velocity.z);
        // Each throw gets its own scene and its own copy of the level, so a die from an earlier
        // throw cannot get in the way of this one.
        Platform::Scene scene;
        Platform::Instantiate(*level);
        Platform::GameObject* die = Platform::GameObject::Create("Die");
        die->transform()->SetPosition({0, 0.5f, 0});
        die->AddComponent<Platform::BoxCollider>()->SetSize(Platform::Vector3::one() * 0.5f);
        auto* body = die->AddComponent<Platform::Rigidbody>();
        body->SetVelocity(velocity);
        // The 200 steps of 0.02 seconds give each die 4 seconds. At speed 30 a die covers 0.6
        // units in one step, twice the rim's thickness of 0.3, so a collision test made only at
        // the end positions could miss the wall.
        for (int i = 0; i < 200; ++i) scene.Step(0.02f);
        const Platform::Vector3 at = die->transform()->position();
        EXPECT_LT(std::abs(at.x), 5.0f);
        EXPECT_LT(std::abs(at.z), 10.0f);
        EXPECT_GT(at.y, 0.0f);
    }
}

// Each case must give three things: a null result, a log line that starts with the layout's file
// path, and a phrase that names the fault. Build must refuse the layout without letting an
// exception escape, or the loop would end there.
TEST(MapBuilderTest, MalformedLayoutsAreRefusedNamingTheFileTheFieldAndWhatItAllows) {
    // A valid floor shared by the cases whose fault lies elsewhere, so the complaint cannot come
    // from the floor. At 5 by 5 it reaches 2.5 units each way, which is why a reward zone at x = 3
    // and a conveyor 9 long are refused.
    const std::string floor = R"("floor": {"width": 5, "length": 5})";
    // Wraps a single obstacle in an otherwise valid layout. It is always the first entry, so the
    // expected complaints speak of "obstacles[0]".
    const auto withObstacle = [&](const std::string& obstacle) {
        return "{" + floor + R"(, "obstacles": [)" + obstacle + "]}";
    };
    const struct {
        std::string layout;
        // Matched as a part of the log, so a case may give just the field name or the start of the
        // message. The number 1e400 has a complaint of its own because it exceeds what a double
        // can hold, about 1.8e308, and so fails in parsing before any range check.
        std::string complaint;
    } cases[] = {
        {"not json", "the file is not valid JSON"},
        {"[1, 2]", "the file is not a JSON object"},
        {R"({"obstacles": []})", R"("floor" is missing)"},
        {R"({"floor": {"width": -1, "length": 5}})", R"("floor.width" must be a number from 4 to 100, not -1)"},
        // Numbers that reached the navigation-mesh build and crashed it, or left nothing walkable.
        {R"({"floor": {"width": 1e9, "length": 1e9}})", R"("floor.width" must be a number from 4 to 100, not 1e+09)"},
        {R"({"floor": {"width": 1e6, "length": 10}})", R"("floor.width" must be a number from 4 to 100, not 1e+06)"},
        {R"({"floor": {"width": 10, "length": 1e-30}})", R"("floor.length" must be a number from 4 to 100)"},
        {R"({"floor": {"width": 1e400, "length": 10}})",
         "the file is not valid JSON (or holds a number beyond any range)"},
        {R"({"floor": {"width": "10", "length": 10}})", R"("floor.width" must be a number from 4 to 100, not "10")"},
        {withObstacle(R"({"position": [0, 0, 0], "size": [1e30, 1e30, 1e30]})"),
         R"("obstacles[0].size" must be an array of 3 numbers from 0.05 to 100, not 1e+30 at [0])"},
        {withObstacle(R"({"position": [1e30, 0, 1e30], "size": [1, 1, 1]})"),
         R"("obstacles[0].position" must be an array of 3 numbers from -100 to 100, not 1e+30 at [0])"},
        {withObstacle(R"({"position": [0, 0], "size": [1, 1, 1]})"),
         R"("obstacles[0].position" must be an array of 3)"},
        {withObstacle(R"({"position": [0, 0, 0], "size": [1, 0, 1]})"), R"("obstacles[0].size")"},
        // Wrong types that used to escape as an uncaught exception.
        {withObstacle(R"({"name": 5, "position": [0, 0, 0], "size": [1, 1, 1]})"),
         R"("obstacles[0].name" must be a text, not 5)"},
        {withObstacle(R"({"position": [0, 0, 0], "size": [1, 1, 1], "rotationY": "left"})"),
         R"("obstacles[0].rotationY" must be a number from -360 to 360, not "left")"},
        {withObstacle("7"), R"("obstacles[0]" must be an object, not 7)"},
        {"{" + floor + R"(, "obstacles": {"a": 1}})", R"("obstacles" must be an array of objects)"},
        {"{" + floor + R"(, "opponent": 5})", R"("opponent" must be an object, not 5)"},
        {"{" + floor + R"(, "opponent": {}})", "template for the opponent"},
        {"{" + floor + R"(, "rim": 1})", R"("rim" must be an object)"},
        {"{" + floor + R"(, "rim": {"height": 0}})", R"("rim.height" must be a number from 0.05 to 10, not 0)"},
        {"{" + floor + R"(, "rim": {"thickness": "thin"}})", R"("rim.thickness")"},
        {"{" + floor + R"(, "rim": {"barrier": -2}})", R"("rim.barrier")"},
        {"{" + floor + R"(, "elements": {"kind": "rewardZone"}})", R"("elements" must be an array)"},
        {"{" + floor + R"(, "elements": [{"position": [0, 0, 0]}]})", R"("elements[0]" needs a "kind")"},
        {"{" + floor + R"(, "elements": [{"kind": "lavaZone", "position": [0, 0, 0]}]})", R"(unknown kind "lavaZone")"},
        {"{" + floor + R"(, "elements": [{"kind": "rewardZone", "position": [3, 0, 0]}]})", R"("elements[0]" "position")"},
        {"{" + floor + R"(, "elements": [{"kind": "evolveZone", "position": [0, 0]}]})", R"("elements[0]" "position")"},
        {"{" + floor + R"(, "elements": [{"kind": "conveyor", "position": [0, 0, 0]}]})", R"("elements[0]" "size")"},
        {"{" + floor + R"(, "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 9]}]})",
         R"("elements[0]" "size")"},
        {"{" + floor + R"(, "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 2], "speed": 0}]})",
         R"("elements[0]" "speed")"},
        {"{" + floor + R"(, "elements": [{"kind": "conveyor", "position": [0, 0, 0], "size": [1, 2], "speed": 5}]})",
         R"("elements[0]" "speed")"},
        {"{" + floor + R"(, "elements": [{"kind": "moles", "holes": []}]})", R"("elements[0]" "holes")"},
        {"{" + floor + R"(, "elements": [{"kind": "moles", "holes": [[0, 0, 0]], "interval": 0.1}]})",
         R"("elements[0]" "interval")"},
        {"{" + floor + R"(, "elements": [{"kind": "moles", "holes": [[0, 0, 0]], "timeToLive": "long"}]})",
         R"("elements[0]" "timeToLive")"},
        {"{" + floor + R"(, "excludeBonuses": "bear"})", R"("excludeBonuses" must be an array of bonus keys)"},
        {"{" + floor + R"(, "excludeBonuses": ["bear", 3]})", R"("excludeBonuses" must be an array of bonus keys)"},
    };
    // No die templates are registered, so an opponent cannot be given its dice.
    Platform::Resources::Clear();
    for (const auto& c : cases) {
        // A new capture for each case keeps a complaint logged for an earlier layout from
        // satisfying this one.
        Platform::LogCapture log;
        EXPECT_EQ(MapBuilder::Build("MapBad", c.layout), nullptr) << c.layout;
        // The layout is passed in as text, so the path in the message is made from the name
        // "MapBad" and no such file is needed.
        EXPECT_TRUE(log.Contains("resources/Maps/MapBad.json: ")) << c.layout;
        EXPECT_TRUE(log.Contains(c.complaint)) << c.layout;
    }
}

// The levels are the layouts in index order: a bad or missing one is left out with a line saying so, and the later
// ones still count (they used to vanish with it).
TEST(MapBuilderTest, ABadOrMissingLayoutIsLeftOutAndTheLaterLevelsStay) {
    Testing::TemporaryDirectory root;
    std::filesystem::create_directories(root.path() / "Maps");
    const char* good = R"({"floor": {"width": 10, "length": 20}})";
    // The numbers leave a single gap at 3 and a run of gaps from 6 to 11, which are reported in
    // different words. Map12 also tests the order: sorted as text it would come before Map4, but
    // the levels must follow the number.
    for (const char* name : {"Map0", "Map1", "Map4", "Map5", "Map12"})
        std::ofstream(root.path() / "Maps" / (std::string(name) + ".json")) << good;
    // This file parses and has a floor, but its width is beyond the limit of 100. It therefore
    // exists and is refused, which is reported differently from a file that is missing.
    std::ofstream(root.path() / "Maps" / "Map2.json") << R"({"floor": {"width": 1e9, "length": 20}})";
    // The content is a good layout, so only the file's name can keep it out of the levels.
    std::ofstream(root.path() / "Maps" / "Notes.json") << good;
    Platform::Resources::Clear();
    Platform::Resources::SetRoot(root.path());
    Platform::LogCapture log;

    // The returned names are closed up: Map4 is the third entry, although its number is 4. A
    // position in this list is therefore not the number in the file name once a layout has been
    // left out.
    EXPECT_EQ(MapBuilder::RegisterAll(), (std::vector<std::string>{"Map0", "Map1", "Map4", "Map5", "Map12"}));

    EXPECT_TRUE(log.Contains("resources/Maps/Map2.json is left out of the levels"));
    EXPECT_TRUE(log.Contains("resources/Maps/Map3.json is missing: the levels go on with Map4.json"));
    EXPECT_TRUE(log.Contains("resources/Maps/Map6.json to Map11.json are missing: the levels go on with Map12.json"));
    EXPECT_TRUE(log.Contains("resources/Maps/Notes.json is not named Map<number>"));
    EXPECT_NE(Platform::Resources::Load<Map>("Maps/Map12"), nullptr);
    EXPECT_EQ(Platform::Resources::Load<Map>("Maps/Map2"), nullptr);
    // The root is a process-wide setting and the temporary folder belongs to this test, so both
    // the templates and the root are put back for the tests that run later.
    Platform::Resources::Clear();
    Platform::Resources::SetRoot(ORVANE_RESOURCES_DIR);
}

TEST(MapBuilderTest, EveryShippedLevelBuildsWithItsOpponentAndAWalkableArenaAroundItsObstacles) {
    Platform::Resources::Clear();
    // Monsters and starting dice are registered before the maps, because a layout with an opponent
    // is refused when there are no die templates to give it.
    ASSERT_GT(MonsterBuilder::RegisterAll(), 0);
    ASSERT_TRUE(StartingDice::RegisterAll());
    const int count = static_cast<int>(MapBuilder::RegisterAll().size());
    EXPECT_EQ(count, 12) << "twelve distinct levels before the list repeats";
    // Collected over all levels and compared after the loop, whereas the count of elements further
    // down starts again at zero for each level.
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
        // A forward z below -0.99 allows the opponent to be turned about 8 degrees at most from
        // looking straight down the arena towards the player.
        EXPECT_LT(opponent->transform()->forward().z, -0.99f);
        for (const Hand* hand : {opponent->LeftHand(), opponent->RightHand()}) {
            ASSERT_NE(hand, nullptr);
            ASSERT_NE(hand->ReserveDice(), nullptr);
            EXPECT_TRUE(hand->ReserveDice()->transform()->IsChildOf(hand->transform()));
        }
        EXPECT_NE(opponent->MonsterDiceReserve(), nullptr);
        EXPECT_GT(opponent->TimePerThrow(), 0);
        // The dummy is optional. When there is one it must sit under the level's root, so that
        // instantiating the level copies it too.
        if (opponent->_dummy) {
            EXPECT_TRUE(opponent->_dummy->transform()->IsChildOf(levelTemplate->transform()));
        }

        Platform::GameObject* map = Platform::Instantiate(*levelTemplate);
        scene.Step(1.0f / 60);
        const Challenger* fresh = map->GetComponentInChildren<Challenger>();
        ASSERT_NE(fresh, nullptr);
        EXPECT_NE(fresh, opponent) << "every map brings its own opponent";
        ASSERT_NE(fresh->LeftHand(), nullptr);
        // The copy's reference must lead to the copy's own hand. If it still pointed at the
        // template's hand, that hand would not be a child of the new opponent and this would fail.
        EXPECT_TRUE(fresh->LeftHand()->transform()->IsChildOf(fresh->transform())) << "the hands came along";
        Platform::NavMeshHit hit;
        ASSERT_TRUE(Platform::NavMesh::SamplePosition({0, 0, -10}, 1.0f, hit)) << "the player's end of the floor";
        Platform::NavMeshPath path;
        // The path starts from the sampled point, which is on the mesh, and runs to the opposite
        // end at z = 10. The status is checked as well as the result, since only Complete says
        // that the obstacles leave a way through.
        EXPECT_TRUE(Platform::NavMesh::CalculatePath(hit.position, {0, 0, 10}, path));
        EXPECT_EQ(path.status(), Platform::NavMeshPathStatus::Complete) << "one end of the arena reaches the other";
        ASSERT_TRUE(Platform::NavMesh::SamplePosition(fresh->transform()->position(), 1.0f, hit)) << "the opponent";

        int elements = 0;
        for (const ZoneBonus* zone : map->GetComponentsInChildren<ZoneBonus>()) {
            ++elements;
            kinds.insert(zone->gameObject()->name());
            // On the open floor, where dice roll in and what they summon walks away.
            const Platform::Vector3 foot = zone->transform()->position() + Platform::Vector3::down() * 0.5f;
            // The search radius of 0.3 is smaller than the half unit taken off above, so a zone
            // has to have floor close beneath it, not merely somewhere near.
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
            // Holes are stored as plain points, not as child objects, so they are sampled as they
            // are, with no transform applied.
            for (const Platform::Vector3& hole : holes->_holes)
                EXPECT_TRUE(Platform::NavMesh::SamplePosition(hole, 0.3f, hit)) << "a mole hole on the floor";
        }
        // The index starts at zero, so Map0 and Map1 may be bare and Map2 is the first that must
        // have an element.
        if (i >= 2) {
            EXPECT_GT(elements, 0) << "every level from the third on has arena elements";
        }
    }
    // Comparing whole sets works both ways: each of the six kinds has to appear in some shipped
    // level, and a zone whose object has another name fails the test.
    EXPECT_EQ(kinds, (std::set<std::string>{"TornadoZone", "RewardZone", "MultiplierZone", "EvolveZone", "Conveyor",
                                            "Moles"}));
    Platform::Resources::Clear();
}

}  // namespace
}  // namespace Orvane::Content
