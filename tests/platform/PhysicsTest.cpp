/*
 * Checks how bodies move: falling, forces and torques, drag, limits, constraints, kinematic
 * control, teleports, sleep, time scale, resting heights and pass-through groups. The tests build
 * bodies, set them up, step the world a known number of times and compare the result with a
 * formula or a position worked out by hand. Gravity and angular drag are switched off where they
 * would blur the effect being measured. Tests that run through several cases in separate worlds
 * replace the fixture's scene, which ends the life of the bodies from the case before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/PhysicsFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::ForceMode;
using Platform::GameObject;
using Platform::Rigidbody;
using Platform::RigidbodyConstraints;
using Platform::Vector3;

using PhysicsBodyTest = PhysicsFixture;

TEST_F(PhysicsBodyTest, FallsUnderGravityStepByStep) {
    Rigidbody* body = Box("Box", {0, 10, 0});
    constexpr int steps = 50;
    StepPhysics(steps);
    // Semi-implicit Euler: v_n = -g n dt, y_n = y_0 - g dt^2 n (n + 1) / 2.
    const float g = 9.81f;
    EXPECT_NEAR(body->velocity().y, -g * steps * kStep, 1e-3f);
    // Each step moves the body with the velocity it has just updated, so the 50 steps add up to 50
    // * 51 / 2 = 1275 parts of g dt^2. Moving with the old velocity would give 1225.
    EXPECT_NEAR(body->transform()->position().y, 10 - g * kStep * kStep * steps * (steps + 1) / 2, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform()->position().x, 0);
}

TEST_F(PhysicsBodyTest, BoxComesToRestOnStaticFloor) {
    Floor();
    Rigidbody* body = Box("Box", {0, 3, 0});
    // A turn about the vertical axis still lets the box land flat. The angle is checked again at
    // the end, since landing must not twist it.
    body->transform()->SetEulerAngles({0, 30, 0});
    StepPhysics(150);
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.01f);
    EXPECT_LT(body->velocity().magnitude(), 0.05f);
    EXPECT_NEAR(body->transform()->eulerAngles().y, 30, 0.5f);
}

TEST_F(PhysicsBodyTest, ForceModesChangeVelocityByTheirFormulas) {
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // velocity after one step, from a push of 10
    };
    // Force acts over the step and is divided by mass, and Impulse is divided by mass only: 10 / 2
    // = 5. Acceleration is multiplied by the step and VelocityChange is taken as it is, so mass
    // makes no difference to either.
    const Case cases[] = {
        {ForceMode::Force, 1, 10 * kStep},         {ForceMode::Force, 2, 10 * kStep / 2},
        {ForceMode::Acceleration, 1, 10 * kStep},  {ForceMode::Acceleration, 2, 10 * kStep},
        {ForceMode::Impulse, 1, 10},               {ForceMode::Impulse, 2, 5},
        {ForceMode::VelocityChange, 1, 10},        {ForceMode::VelocityChange, 2, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " mass " << c.mass);
        // Drops the old scene before the next one is made, so the two don't exist side by side and
        // the case starts with no other bodies.
        scene.reset();
        scene = std::make_unique<Platform::Scene>();
        Rigidbody* body = Box("Box", {0, 5, 0}, c.mass);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, c.mode);
        StepPhysics(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f);
        // A force lasts one step only.
        StepPhysics(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(PhysicsBodyTest, TorqueModesChangeSpinByTheirFormulas) {
    // A unit box of mass m has inertia m / 6 about each axis.
    struct Case {
        ForceMode mode;
        float mass;
        float expected;  // spin after one step, from a twist of 0.5
    };
    // For mass 1 the inertia is 1/6, so an impulse of 0.5 gives a spin of 0.5 * 6 = 3. For mass 2
    // it is 1/3, which gives 1.5. The last two modes leave inertia out.
    const Case cases[] = {
        {ForceMode::Force, 1, 0.5f * 6 * kStep},  {ForceMode::Force, 2, 0.5f * 3 * kStep},
        {ForceMode::Acceleration, 1, 0.5f * kStep}, {ForceMode::Acceleration, 2, 0.5f * kStep},
        {ForceMode::Impulse, 1, 3},                {ForceMode::Impulse, 2, 1.5f},
        {ForceMode::VelocityChange, 1, 0.5f},      {ForceMode::VelocityChange, 2, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " mass " << c.mass);
        scene.reset();
        scene = std::make_unique<Platform::Scene>();
        Rigidbody* body = Box("Box", {0, 5, 0}, c.mass);
        body->SetUseGravity(false);
        // Angular drag would take away part of the spin within the step and spoil the match with
        // the formulas.
        body->SetAngularDrag(0);
        body->AddTorque({0, 0.5f, 0}, c.mode);
        StepPhysics(1);
        EXPECT_NEAR(body->angularVelocity().y, c.expected, 1e-4f);
    }
}

TEST_F(PhysicsBodyTest, DragDividesVelocityEachStep) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    body->SetUseGravity(false);
    body->SetDrag(2);
    body->SetVelocity({4, 0, 0});
    StepPhysics(10);
    // Drag divides the velocity by 1 + drag * dt in each step, so ten steps divide it ten times
    // over. Dividing keeps the sign of the velocity however large the drag is.
    EXPECT_NEAR(body->velocity().x, 4 * std::pow(1 / (1 + 2 * kStep), 10.0f), 1e-4f);
}

TEST_F(PhysicsBodyTest, SpinIsCappedByMaxAngularVelocity) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    body->SetUseGravity(false);
    body->SetAngularDrag(0);
    // With an inertia of 1/6 this asks for a spin of 600, far above both the limit of 7 that a new
    // body has and the 50 set below.
    body->AddTorque({0, 100, 0}, ForceMode::Impulse);
    StepPhysics(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 7, 1e-3f);
    body->SetMaxAngularVelocity(50);
    body->AddTorque({0, 100, 0}, ForceMode::Impulse);
    StepPhysics(1);
    EXPECT_NEAR(body->angularVelocity().magnitude(), 50, 1e-3f);
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxes) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    // The frozen y axis holds the box up against gravity, while x stays free for the push below.
    body->SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(body->freezeRotation());
    body->AddTorque({3, 3, 3}, ForceMode::Impulse);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    StepPhysics(10);
    EXPECT_FLOAT_EQ(body->transform()->position().y, 5);
    // A velocity of 1 held for ten steps covers 10 * kStep, so the constraints take nothing from
    // the free axis.
    EXPECT_NEAR(body->transform()->position().x, 10 * kStep, 1e-4f);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    body->SetFreezeRotation(false);
    // Freeing rotation clears only its own flags and leaves the frozen y position in place.
    EXPECT_EQ(body->constraints(), RigidbodyConstraints::FreezePositionY);
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsItsTransformUntilPhysicsTakesOver) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    body->SetIsKinematic(true);
    StepPhysics(20);
    // Gravity doesn't act on a kinematic body, so the position is compared exactly.
    EXPECT_EQ(body->transform()->position(), Vector3(0, 5, 0));

    body->transform()->SetPosition({2, 6, 0});
    StepPhysics(1);
    // The body takes over a position written to its Transform once a step has run.
    EXPECT_NEAR(body->position().x, 2, 1e-5f);
    EXPECT_NEAR(body->position().y, 6, 1e-5f);

    // A force added while kinematic is lost; once dynamic the body starts at rest where its Transform is.
    body->AddForce({0, 1000, 0});
    body->SetIsKinematic(false);
    StepPhysics(10);
    // Ten steps of gravity from rest account for the whole velocity. The force of 1000, had it
    // been kept, would show as a large upward part.
    EXPECT_NEAR(body->velocity().y, -9.81f * 10 * kStep, 1e-3f);
    EXPECT_NEAR(body->transform()->position().x, 2, 1e-5f);
    EXPECT_LT(body->transform()->position().y, 6);

    // Turning kinematic in the middle of a fall stops the body where it is.
    body->SetIsKinematic(true);
    const Vector3 held = body->transform()->position();
    StepPhysics(10);
    EXPECT_EQ(body->transform()->position(), held);
}

TEST_F(PhysicsBodyTest, MovingKinematicBodyPushesDynamicOne) {
    Floor();
    Rigidbody* pusher = Box("Pusher", {-2, 0.5f, 0});
    pusher->SetIsKinematic(true);
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    StepPhysics(10);
    for (int i = 0; i < 40; ++i) {
        // Each target starts from where the last step left the pusher. Forty moves of 0.05 add up
        // to 2, which takes it from x = -2 to 0 and closes the gap of 1 before it reaches the box.
        pusher->MovePosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
        StepPhysics(1);
    }
    EXPECT_GT(box->transform()->position().x, 0.8f);
    // Two unit boxes side by side have their centres 1 apart. The limit of 0.9 allows a little
    // overlap but fails if the pusher sinks into the box.
    EXPECT_GT(box->transform()->position().x, pusher->transform()->position().x + 0.9f);
}

TEST_F(PhysicsBodyTest, TeleportingMovesDynamicBodyWithoutLosingItsVelocity) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    StepPhysics(1);
    body->SetPosition({10, 5, 0});
    // The new position can be read back at once, before a step runs.
    EXPECT_EQ(body->position(), Vector3(10, 5, 0));
    StepPhysics(1);
    // One step at the kept velocity of 1 adds exactly one kStep to the new position.
    EXPECT_NEAR(body->transform()->position().x, 10 + kStep, 1e-5f);

    // Moving the Transform of a dynamic body from outside is a teleport too.
    body->transform()->SetPosition({-3, 5, 0});
    StepPhysics(1);
    EXPECT_NEAR(body->transform()->position().x, -3 + kStep, 1e-5f);
    EXPECT_NEAR(body->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsBodyTest, RestingBodySleepsAndWakesOnForce) {
    Floor();
    Rigidbody* body = Box("Box", {0, 0.5f, 0});
    // The box starts on the floor, and the long run gives it time to be still for long enough to
    // fall asleep.
    StepPhysics(200);
    EXPECT_TRUE(body->IsSleeping());
    body->AddForce({0, 200, 0});
    // Adding the force wakes the body straight away, not at the next step. On a mass of 1 a force
    // of 200 far outweighs gravity, so the box then moves upward.
    EXPECT_FALSE(body->IsSleeping());
    StepPhysics(1);
    EXPECT_GT(body->velocity().y, 0);
    // Sleep takes effect at once even though the body is moving.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(PhysicsBodyTest, TimeScaleZeroFreezesTheWorld) {
    Rigidbody* body = Box("Box", {0, 5, 0});
    StepPhysics(5);
    const Vector3 before = body->transform()->position();
    scene->clock().SetTimeScale(0);
    // Frames still pass here, but at time scale zero they carry no game time, so the body must
    // stay exactly where it was.
    StepFrames(30);
    EXPECT_EQ(body->transform()->position(), before);
    scene->clock().SetTimeScale(1);
    StepPhysics(1);
    EXPECT_LT(body->transform()->position().y, before.y);
}

TEST_F(PhysicsBodyTest, SameSceneGivesTheSameMotion) {
    // Builds the same pile in a new scene, runs it and returns the position and rotation of each
    // box as a flat list of numbers.
    auto run = [this] {
        scene.reset();
        scene = std::make_unique<Platform::Scene>();
        Floor();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 8; ++i) {
            // The boxes are shifted, tilted and spinning, so they tumble against each other. In
            // such a pile a small difference in one contact grows into a visible one.
            Rigidbody* body = Box("Box", {0.3f * static_cast<float>(i % 3), 1.0f + 1.2f * static_cast<float>(i), 0.2f * static_cast<float>(i)});
            body->transform()->SetEulerAngles({10.0f * static_cast<float>(i), 25.0f * static_cast<float>(i), 0});
            body->AddTorque({1, 2, 3}, ForceMode::Impulse);
            bodies.push_back(body);
        }
        StepPhysics(120);
        std::vector<float> state;
        for (Rigidbody* body : bodies) {
            const Vector3 p = body->transform()->position();
            const Platform::Quaternion q = body->transform()->rotation();
            state.insert(state.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return state;
    };
    // Compares the two runs without a tolerance, so even a difference in the last bit fails.
    EXPECT_EQ(run(), run());
}

TEST_F(PhysicsBodyTest, EachShapeRestsAtItsScaledSize) {
    Floor();
    // Makes the object without a collider or body. The scale is set first and the shapes are added
    // to an object that already has it.
    auto body = [this](const char* name, float x, const Vector3& scale) {
        GameObject* object = Create(name);
        object->transform()->SetPositionAndRotation({x, 3, 0}, Platform::Quaternion::identity());
        object->transform()->SetLocalScale(scale);
        return object;
    };
    GameObject* ball = body("Ball", -6, {1, 1, 1});
    ball->AddComponent<Platform::SphereCollider>()->SetRadius(0.25f);
    GameObject* pill = body("Pill", -3, {1, 1, 1});
    auto* capsule = pill->AddComponent<Platform::CapsuleCollider>();
    // The capsule lies on its side, so it rests at the height of its radius, however long it is.
    capsule->SetDirection(0);
    capsule->SetRadius(0.3f);
    GameObject* gem = body("Gem", 0, {2, 2, 2});
    std::vector<Vector3> corners;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) corners.push_back({x, y, z});
    gem->AddComponent<Platform::MeshCollider>()->SetPoints(corners);
    GameObject* crate = body("Crate", 3, {2, 3, 2});
    crate->AddComponent<Platform::BoxCollider>();

    struct Case {
        GameObject* object;
        float height;
        float tolerance;
    };
    // The heights are half the scaled size: the gem's corners at 0.5 * 2 = 1, the crate's at 0.5 *
    // 3 = 1.5.
    const Case cases[] = {
        {ball, 0.25f, 0.01f},
        {pill, 0.3f, 0.01f},
        {gem, 1.0f, 0.06f},  // a hull's surface lies a small margin outside its points
        {crate, 1.5f, 0.01f},
    };
    for (const Case& c : cases) {
        Rigidbody* rigidbody = c.object->AddComponent<Rigidbody>();
        // Damps rolling and rocking so that the shapes settle within the steps below.
        rigidbody->SetAngularDrag(2);
    }
    StepPhysics(150);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object->name());
        EXPECT_NEAR(c.object->transform()->position().y, c.height, c.tolerance);
    }

    // Growing at run time (as thrown dice do) lifts the body with its shape.
    crate->transform()->SetLocalScale({2, 5, 2});
    StepPhysics(100);
    EXPECT_NEAR(crate->transform()->position().y, 2.5f, 0.02f);
}

}  // namespace
}  // namespace Orvane::Testing

namespace Orvane::Testing {
namespace {

// A fast box thrown at a kinematic post: bodies of one pass-through group fly through each other (the sweep of fast
// steps included), every other pairing collides, and a trigger still sees a body that passes.
TEST_F(PhysicsBodyTest, BodiesOfOnePassThroughGroupFlyThroughEachOther) {
    struct Case {
        const char* name;
        int thrown, post;
        bool passes;
    };
    // Zero means no group, so two bodies that both have zero still collide. Passing needs the same
    // group other than zero on both sides.
    const Case cases[] = {
        {"same group", 1, 1, true},
        {"other group", 1, 2, false},
        {"no group", 0, 0, false},
        {"one without a group", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment also destroys the scene of the case before.
        scene = std::make_unique<Platform::Scene>();
        Rigidbody* post = Box("Post", {0, 1, 0}, 1, {1, 2, 1});
        post->SetIsKinematic(true);
        post->SetPassThroughGroup(c.post);
        Platform::GameObject* gate = Create("Gate");
        // The gate stands in the path before the post, at z = -1.6 to -1.4, so the thrown box goes
        // through it whether or not the post stops it.
        gate->transform()->SetPosition({0, 1, -1.5f});
        auto* sensor = gate->AddComponent<Platform::BoxCollider>();
        sensor->SetSize({1, 2, 0.2f});
        sensor->SetIsTrigger(true);
        Rigidbody* thrown = Box("Thrown", {0, 1, -4}, 1, {0.4f, 0.4f, 0.4f});
        // Without gravity the box flies level at y = 1, the middle height of both gate and post.
        thrown->SetUseGravity(false);
        thrown->SetPassThroughGroup(c.thrown);
        ContactLog* log = thrown->gameObject()->AddComponent<ContactLog>();
        // One step with the box at rest brings the bodies and the gate into the world before the
        // throw.
        StepPhysics(1);
        thrown->SetVelocity({0, 0, 40});
        StepPhysics(15);
        // The post ends at z = 0.5, so a box beyond 1 has come out on the far side. From -4 that
        // is 5 units, or an eighth of a second at speed 40.
        EXPECT_EQ(thrown->transform()->position().z > 1, c.passes) << "at " << thrown->transform()->position().z;
        // A box that passes must not report a collision either, so a contact that is noticed but
        // doesn't stop it would fail here.
        EXPECT_EQ(log->Count("enter") > 0, !c.passes);
        EXPECT_EQ(log->Count("trigger enter"), 1u) << "the gate saw it";
    }
}

}  // namespace
}  // namespace Orvane::Testing
