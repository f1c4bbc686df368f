/*
 * Checks how bodies and colliders take hold of each other and let go as objects are cloned,
 * switched off and on, destroyed, given children or turned into triggers. The tests build small
 * scenes from the fixture's helpers, make a change, step the world and read the outcome from
 * transforms, attachedRigidbody, overlap queries or the count of live objects. Steps before a
 * change let the world take in the starting state; steps after it let the change show in the
 * motion.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {
namespace {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::GameObject;
using Platform::Quaternion;
using Platform::Rigidbody;
using Platform::Vector3;

using PhysicsLifecycleTest = PhysicsFixture;

TEST_F(PhysicsLifecycleTest, EachCopyOfATemplateGetsABodyOfItsOwn) {
    auto die = GameObject::CreateTemplate("Die");
    Rigidbody* original = die->AddComponent<Rigidbody>();
    original->SetMass(3);
    // The template's only shape sits on a child, so a copy can land on the floor only if the child
    // is copied along and joined to the copy's own body.
    Create("Shell", die->transform())->AddComponent<BoxCollider>();
    Floor();

    GameObject* first = Instantiate(*die, Vector3(-2, 1, 0), Quaternion::identity());
    GameObject* second = Instantiate(*die, Vector3(2, 4, 0), Quaternion::identity());
    // With the template's mass of 3 the impulse gives 30 / 3 = 10 units per second along z, to the
    // first copy alone. The copies stand 4 apart in x, so they don't touch.
    first->GetComponent<Rigidbody>()->AddForce({0, 0, 30}, Platform::ForceMode::Impulse);
    StepPhysics(100);
    EXPECT_EQ(original->velocity(), Vector3::zero());
    EXPECT_FLOAT_EQ(first->GetComponent<Rigidbody>()->mass(), 3);
    EXPECT_GT(first->transform()->position().z, 5);
    EXPECT_NEAR(second->transform()->position().z, 0, 1e-3f);
    EXPECT_NEAR(second->transform()->position().y, 0.5f, 0.01f);
    // The template's collider stays without a body, although a Rigidbody sits on its parent.
    EXPECT_EQ(die->transform()->GetChild(0)->GetComponent<Collider>()->attachedRigidbody(), nullptr);
}

TEST_F(PhysicsLifecycleTest, DeactivatedBodyLeavesTheWorldAndComesBackWithItsVelocity) {
    Floor();
    Rigidbody* body = Box("Box", {0, 10, 0});
    StepPhysics(20);
    const Vector3 velocity = body->velocity();
    const Vector3 held = body->transform()->position();
    body->gameObject()->SetActive(false);
    StepPhysics(20);
    EXPECT_EQ(body->transform()->position(), held);
    // An empty query shows that the collider has left the world too, not just that the body has
    // stopped moving.
    EXPECT_TRUE(world().OverlapSphere(held, 0.1f).empty());

    body->gameObject()->SetActive(true);
    EXPECT_EQ(body->velocity(), velocity);
    StepPhysics(1);
    // The velocity was gathered over 20 steps of falling. A body that came back at rest would fall
    // about a twentieth as far in this step and stay above the limit.
    EXPECT_LT(body->transform()->position().y, held.y + velocity.y * kStep + 1e-3f);
}

TEST_F(PhysicsLifecycleTest, DestroyingTheBodyLeavesItsCollidersStatic) {
    Floor();
    Rigidbody* body = Box("Base", {0, 0.5f, 0});
    Collider* collider = body->GetComponent<Collider>();
    StepPhysics(5);
    Platform::Object::Destroy(body);
    StepPhysics(1);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    Rigidbody* top = Box("Top", {0, 3, 0});
    StepPhysics(100);
    // Base still fills y = 0 to 1, so a unit box on it has its centre at 1.5. Without that
    // collider Top would come down to 0.5.
    EXPECT_NEAR(top->transform()->position().y, 1.5f, 0.01f);
    EXPECT_NEAR(collider->transform()->position().y, 0.5f, 1e-4f);
}

TEST_F(PhysicsLifecycleTest, BodyEnabledLaterClaimsTheCollidersBelowIt) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    GameObject* part = Create("Part", body->transform());
    part->AddComponent<Platform::SphereCollider>();
    // Disabling the body makes it release its own collider at once, with no step in between.
    body->SetEnabled(false);
    Collider* own = body->GetComponent<Collider>();
    Collider* child = part->GetComponent<Collider>();
    EXPECT_EQ(own->attachedRigidbody(), nullptr);
    StepPhysics(10);
    EXPECT_EQ(body->transform()->position().y, 5);

    body->SetEnabled(true);
    EXPECT_EQ(own->attachedRigidbody(), body);
    // Enabling claims the collider on the same object and the one on the child, again before a
    // step runs.
    EXPECT_EQ(child->attachedRigidbody(), body);
    StepPhysics(10);
    EXPECT_LT(body->transform()->position().y, 5);
    EXPECT_THAT(world().OverlapSphere(part->transform()->position(), 0.1f), testing::UnorderedElementsAre(own, child));
}

TEST_F(PhysicsLifecycleTest, ColliderAddedToAChildJoinsTheBody) {
    Floor();
    Rigidbody* body = Box("Box", {0, 5, 0});
    StepPhysics(5);
    GameObject* leg = Create("Leg", body->transform());
    // The leg reaches from 1.5 to 0.5 below the body's centre, so it meets the floor first and
    // holds the body at 1.5 instead of 0.5.
    leg->transform()->SetLocalPosition({0, -1, 0});
    EXPECT_EQ(leg->AddComponent<BoxCollider>()->attachedRigidbody(), body);
    StepPhysics(150);
    EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.02f);
}

TEST_F(PhysicsLifecycleTest, TriggerFlagChangesAtRunTime) {
    GameObject* floor = Floor();
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    StepPhysics(10);
    floor->GetComponent<Collider>()->SetIsTrigger(true);
    StepPhysics(30);
    // Below -0.5 the whole unit box has sunk under the floor's top face at y = 0.
    EXPECT_LT(box->transform()->position().y, -0.5f);

    // A trigger made solid (as a monster does when it starts fighting) stops what falls on it.
    GameObject* ledge = Floor(-10, "Ledge");
    Collider* ledgeCollider = ledge->GetComponent<Collider>();
    ledgeCollider->SetIsTrigger(true);
    // This step runs the world with the ledge as a trigger, so the next line changes a collider
    // already in use. The box then rests half its height above the top at -10.
    StepPhysics(1);
    ledgeCollider->SetIsTrigger(false);
    StepPhysics(150);
    EXPECT_NEAR(box->transform()->position().y, -9.5f, 0.02f);
}

TEST_F(PhysicsLifecycleTest, ScenesTornDownMidContactLeaveNothingBehind) {
    // The count is taken while the fixture's empty scene exists, so an empty scene is made again
    // before the two counts are compared.
    const size_t baseline = Platform::ObjectTable::LiveCount();
    scene.reset();
    for (int round = 0; round < 20; ++round) {
        scene = std::make_unique<Platform::Scene>();
        Floor()->AddComponent<ContactLog>();
        for (int i = 0; i < 5; ++i) {
            Rigidbody* box = Box("Box", {0, 0.5f + 1.1f * static_cast<float>(i), 0});
            box->gameObject()->AddComponent<ContactLog>();
            GameObject* sensor = Create("Sensor", box->transform());
            sensor->AddComponent<Platform::SphereCollider>()->SetIsTrigger(true);
        }
        StepPhysics(10);
        scene.reset();
    }
    scene = std::make_unique<Platform::Scene>();
    EXPECT_EQ(Platform::ObjectTable::LiveCount(), baseline);
}

}  // namespace
}  // namespace Orvane::Testing
