/*
 * Checks the questions that can be put to the physics world: closest points, bounds, sphere
 * overlaps and raycasts. The tests place shapes at positions where the answer can be worked out by
 * hand, then compare it within a small tolerance. Two derived fixtures set up a shared scene in
 * SetUp, after the base SetUp has run, and their tests depend on its positions and order of
 * creation. Only the test with a moving body steps the world; the others query colliders directly
 * after they are made or changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Orvane::Testing {
namespace {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Ray;
using Platform::Rigidbody;
using Platform::Vector3;

using PhysicsQueryTest = PhysicsFixture;

// Compares one component at a time, so a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->gameObject()->name());
    return names;
}

// Orders by serial, which the overlap test uses as the order in which colliders were made.
bool ByCreation(const Collider* a, const Collider* b) { return a->serial() < b->serial(); }

TEST_F(PhysicsQueryTest, ClosestPointOfEachShape) {
    GameObject* box = Create("Box");
    box->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler(0, 90, 0));
    box->AddComponent<BoxCollider>()->SetSize({2, 2, 4});  // turned: 4 wide along x, 2 along z

    GameObject* ball = Create("Ball");
    ball->transform()->SetPosition({0, 5, 0});
    ball->transform()->SetLocalScale({2, 3, 1});
    auto* sphere = ball->AddComponent<Platform::SphereCollider>();
    // The offset is stretched by the y scale of 3, which puts the centre at 5 + 3 = 8. The radius
    // follows the largest scale: 0.5 * 3 = 1.5, so the top is at 9.5.
    sphere->SetCenter({0, 1, 0});  // scaled: 3 above the object

    GameObject* pill = Create("Pill");
    pill->transform()->SetPosition({0, -5, 0});
    auto* capsule = pill->AddComponent<Platform::CapsuleCollider>();
    capsule->SetDirection(0);
    // Height counts the round ends. With a radius of 0.5 the straight core runs from x = -1 to 1
    // and the tips lie at -1.5 and 1.5.
    capsule->SetHeight(3);

    GameObject* gem = Create("Gem");
    gem->transform()->SetPosition({0, 0, 10});
    gem->transform()->SetLocalScale({2, 2, 2});
    std::vector<Vector3> corners;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
    corners.push_back({0, 0, 0});  // an inner point changes nothing
    // The scale of 2 turns the half-unit corners into a cube reaching 1 from its centre, so along
    // z it spans 9 to 11.
    gem->AddComponent<Platform::MeshCollider>()->SetPoints(corners);

    struct Case {
        const char* shape;
        Vector3 point;
        Vector3 expected;
    };
    // A point inside a shape is its own closest point. For the pill, {4, -1, 0} lies {3, 4} from
    // the core's end at {1, -5}, a distance of 5; going 0.5 along that line gives {1.3, -4.6}.
    const Case cases[] = {
        {"Box", {20, 0, 0}, {12, 0, 0}},
        {"Box", {10, 5, 5}, {10, 1, 1}},
        {"Box", {10.5f, 0.2f, -0.3f}, {10.5f, 0.2f, -0.3f}},
        {"Ball", {0, 20, 0}, {0, 9.5f, 0}},
        {"Ball", {4, 8, 0}, {1.5f, 8, 0}},
        {"Ball", {0.5f, 8, 0}, {0.5f, 8, 0}},
        {"Pill", {10, -5, 0}, {1.5f, -5, 0}},
        {"Pill", {0, -5, 3}, {0, -5, 0.5f}},
        {"Pill", {4, -1, 0}, {1.3f, -4.6f, 0}},
        {"Gem", {0, 0, 15}, {0, 0, 11}},
        {"Gem", {3, 3, 10}, {1, 1, 10}},
        {"Gem", {0.2f, 0, 10}, {0.2f, 0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        // Picks the object by the first letters of its name: "Bo" is the box, another B the ball,
        // P the pill and the rest the gem. A new shape needs a name this line can tell apart.
        GameObject* object = c.shape[0] == 'B' ? (c.shape[1] == 'o' ? box : ball) : (c.shape[0] == 'P' ? pill : gem);
        ExpectNear(object->GetComponent<Collider>()->ClosestPoint(c.point), c.expected, 1e-3f);
    }
}

TEST_F(PhysicsQueryTest, BoundsFollowTheShapeInTheWorld) {
    GameObject* box = Create("Box");
    box->transform()->SetPositionAndRotation({3, 0, 0}, Quaternion::Euler(0, 45, 0));
    BoxCollider* collider = box->AddComponent<BoxCollider>();
    collider->SetSize({2, 2, 2});
    ExpectNear(collider->bounds().center, {3, 0, 0});
    // The bounds stay aligned to the world axes. A square with half size 1 turned by 45 degrees
    // reaches sqrt(2) along x and z, while y keeps 1.
    ExpectNear(collider->bounds().extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
    collider->SetEnabled(false);
    // A disabled collider reports bounds with no extent.
    EXPECT_EQ(collider->bounds().extents, Vector3::zero());
}

// Lays out a box A at the origin, a sphere B at x = 3, a trigger box C at x = -3 and a kinematic
// body D at z = 3 with a second box one unit further on. The objects are made in that order, which
// the tests on result order and on the first body rely on.
class OverlapSphereTest : public PhysicsQueryTest {
protected:
    void SetUp() override {
        PhysicsQueryTest::SetUp();
        Create("A")->AddComponent<BoxCollider>();
        Rigidbody* b = Box("B", {3, 0, 0});
        // Without gravity B stays at y = 0 until a test gives it a velocity.
        b->SetUseGravity(false);
        // The helper always adds a box, so it is switched off and the sphere becomes the only
        // shape of B that a query can find.
        b->gameObject()->GetComponent<BoxCollider>()->SetEnabled(false);
        b->gameObject()->AddComponent<Platform::SphereCollider>();
        GameObject* c = Create("C");
        c->transform()->SetPosition({-3, 0, 0});
        c->AddComponent<BoxCollider>()->SetIsTrigger(true);
        GameObject* d = Create("D");
        d->transform()->SetPosition({0, 0, 3});
        d->AddComponent<Rigidbody>()->SetIsKinematic(true);
        d->AddComponent<BoxCollider>();
        GameObject* part = Create("D part", d->transform());
        part->transform()->SetLocalPosition({0, 0, 1});
        part->AddComponent<BoxCollider>();
    }
};

TEST_F(OverlapSphereTest, FindsEveryTouchingColliderInTheOrderTheyWereMade) {
    struct Case {
        Vector3 center;
        float radius;
        bool includeTriggers;
        std::vector<std::string> expected;  // in any order
    };
    // From x = 1.5 the surfaces of A at 0.5 and B at 2.5 are both 1 away, so 1.05 finds both and
    // 0.9 neither. From z = 5 the box of D ends 1.5 away and its part 0.5 away, so 1.6 finds both
    // and 1.4 only the part.
    const Case cases[] = {
        {{0, 0, 0}, 0.1f, true, {"A"}},
        {{1.5f, 0, 0}, 1.05f, true, {"A", "B"}},
        {{1.5f, 0, 0}, 0.9f, true, {}},
        {{-1.5f, 0, 0}, 1.2f, true, {"A", "C"}},
        {{-1.5f, 0, 0}, 1.2f, false, {"A"}},
        {{0, 0, 5}, 1.6f, true, {"D", "D part"}},  // one entry per collider of the body
        {{0, 0, 5}, 1.4f, true, {"D part"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << " triggers " << c.includeTriggers);
        const std::vector<Collider*> found = world().OverlapSphere(c.center, c.radius, c.includeTriggers);
        std::vector<std::string> names = NamesOf(found), expected = c.expected;
        // Only the found names are sorted, so the expected names in the table must be listed
        // alphabetically.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, expected);
        // The order is checked on the colliders as returned, before any sorting. Asking again must
        // give the same list in the same order.
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end(), ByCreation));
        EXPECT_EQ(world().OverlapSphere(c.center, c.radius, c.includeTriggers), found);
    }
}

TEST_F(OverlapSphereTest, SeesBodiesAfterTheyMove) {
    StepPhysics(1);
    // B's body was made before D's, and the test counts on it coming first.
    Rigidbody* b = scene->FindObjectsOfType<Rigidbody>().front();
    b->SetVelocity({0, 10, 0});
    StepPhysics(10);
    // The old place must be empty and the new one filled, so a query working from the starting
    // position fails on both.
    EXPECT_TRUE(world().OverlapSphere({3, 0, 0}, 0.2f).empty());
    EXPECT_EQ(NamesOf(Platform::Physics::OverlapSphere({3, 2, 0}, 0.2f)), std::vector<std::string>{"B"});
}

// Puts three unit boxes in the path of a ray along z. Their front faces lie half a unit before
// their centres, at 1.5, 4.5 and 9.5, and the first one is a trigger.
class RaycastTest : public PhysicsQueryTest {
protected:
    void SetUp() override {
        PhysicsQueryTest::SetUp();
        Wall("Gate", 2)->SetIsTrigger(true);
        Wall("Near", 5);
        Wall("Far", 10);
    }
    BoxCollider* Wall(const char* name, float z) {
        GameObject* wall = Create(name);
        wall->transform()->SetPosition({0, 0, z});
        return wall->AddComponent<BoxCollider>();
    }
    static constexpr Ray kAlongZ{{0, 0, 0}, {0, 0, 1}};
};

TEST_F(RaycastTest, HitsTheNearestColliderAtItsSurface) {
    struct Case {
        float maxDistance;
        bool includeTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // The last two limits lie on either side of the face at 4.5: a ray of 4.4 ends short of it and
    // one of 4.6 reaches it.
    const Case cases[] = {
        {Platform::PhysicsWorld::UNLIMITED, true, "Gate", 1.5f},
        {Platform::PhysicsWorld::UNLIMITED, false, "Near", 4.5f},
        {4.4f, false, nullptr, 0},
        {4.6f, false, "Near", 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.maxDistance << " triggers " << c.includeTriggers);
        const auto hit = world().Raycast(kAlongZ, c.maxDistance, c.includeTriggers);
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // Stops the test here on a miss, since the lines below read the hit.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // The ray starts at the origin and runs along z, so the distance is also the z of the
        // point. The normal points back toward the ray's start.
        ExpectNear(hit->point, {0, 0, c.distance});
        ExpectNear(hit->normal, {0, 0, -1});
    }
}

TEST_F(RaycastTest, RaycastAllListsHitsNearestFirst) {
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const Platform::RaycastHit& hit : Platform::Physics::RaycastAll(kAlongZ)) {
        names.push_back(hit.collider->gameObject()->name());
        distances.push_back(hit.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Near", "Far"}));
    // Guards the index below: with fewer than three hits the test ends here.
    ASSERT_EQ(distances.size(), 3u);
    EXPECT_NEAR(distances[2], 9.5f, 1e-4f);
}

TEST_F(RaycastTest, RayFromInsideAColliderPassesOutOfIt) {
    // The ray starts at the centre of Near and doesn't report it, and Gate lies behind the start,
    // so Far is the first hit.
    const auto hit = world().Raycast({{0, 0, 5}, {0, 0, 1}});
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject()->name(), "Far");
}

TEST_F(PhysicsQueryTest, RaycastGivesTheSurfaceNormalAndTheChildCollider) {
    GameObject* body = Create("Body");
    Rigidbody* rigidbody = body->AddComponent<Rigidbody>();
    rigidbody->SetIsKinematic(true);
    GameObject* ball = Create("Ball", body->transform());
    ball->transform()->SetLocalPosition({0, -3, 0});
    auto* sphere = ball->AddComponent<Platform::SphereCollider>();
    sphere->SetRadius(1);

    const auto hit = world().Raycast({{0.6f, 10, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit.has_value());
    // The hit names the collider on the child, and the body on the parent is reached through that
    // collider.
    EXPECT_EQ(hit->collider, sphere);
    EXPECT_EQ(hit->collider->attachedRigidbody(), rigidbody);
    // At x = 0.6 a sphere of radius 1 is 0.8 high, so the ray meets it at y = -3 + 0.8 = -2.2,
    // which is 12.2 below its start. The normal runs from the centre to that point: {0.6, 0.8, 0}.
    EXPECT_NEAR(hit->distance, 12.2f, 1e-3f);
    ExpectNear(hit->normal, {0.6f, 0.8f, 0}, 1e-3f);
}

TEST_F(PhysicsQueryTest, RayFromTheCameraThroughATouchHitsWhatIsShown) {
    GameObject* view = Create("Camera");
    view->transform()->SetPosition({0, 0, -10});
    const Platform::Camera* camera = view->AddComponent<Platform::Camera>();
    Create("Target")->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    const float middleX = Platform::Screen::width() * 0.5f, middleY = Platform::Screen::height() * 0.5f;

    // The middle of the screen looks straight along z from the unturned camera, so the ray meets
    // the front face of the unit cube at z = -0.5. The ray through the corner below passes beside
    // it.
    const auto hit = Platform::Physics::Raycast(camera->ScreenPointToRay({middleX, middleY}));
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject()->name(), "Target");
    EXPECT_NEAR(hit->point.z, -0.5f, 1e-3f);
    EXPECT_FALSE(Platform::Physics::Raycast(camera->ScreenPointToRay({0, 0})).has_value());
}

}  // namespace
}  // namespace Orvane::Testing
