/*
 * Steps small physics scenes and compares the callbacks each object received, in order, with the
 * expected text. A ContactLog on an object records enter, stay and exit for contacts and triggers;
 * its summary shows one "stay" however many steps a contact lasted. The later tests destroy,
 * create or deactivate objects from inside a callback, or check the order in which callbacks go
 * out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace Orvane::Testing {
namespace {

using Platform::BoxCollider;
using Platform::Collider;
using Platform::Collision;
using Platform::GameObject;
using Platform::Rigidbody;
using Platform::Vector3;

using PhysicsContactTest = PhysicsFixture;

TEST_F(PhysicsContactTest, FallingBoxEntersStaysAndExitsWithTheImpactImpulse) {
    ContactLog* floorLog = Floor()->AddComponent<ContactLog>();
    Rigidbody* box = Box("Box", {0, 3, 0});
    ContactLog* boxLog = box->gameObject()->AddComponent<ContactLog>();
    StepPhysics(60);
    EXPECT_EQ(boxLog->Summary(), "enter Floor, stay Floor");
    EXPECT_EQ(floorLog->Summary(), "enter Box, stay Box");
    ASSERT_FALSE(boxLog->events.empty());

    const ContactLog::Event& hit = boxLog->events.front();
    EXPECT_GT(hit.impulse.y, 1.0f);  // a box dropped from 2.5 m lands hard
    // A fall of 2.5 m under earth gravity ends at about 7 m/s. The sign is positive because the
    // floor approaches from the box's point of view.
    EXPECT_GT(hit.relativeVelocity.y, 5.0f);
    ASSERT_FALSE(hit.contacts.empty());
    for (const Platform::ContactPoint& contact : hit.contacts) {
        // The normal points towards the object receiving the callback: up for the box here, down
        // for the floor below.
        EXPECT_GT(contact.normal.y, 0.99f);
        EXPECT_NEAR(contact.point.y, 0, 0.1f);
        EXPECT_EQ(contact.thisCollider, box->GetComponent<Collider>());
    }
    const ContactLog::Event& felt = floorLog->events.front();
    // Both sides hear of the same impact, with equal and opposite impulses.
    EXPECT_FLOAT_EQ(felt.impulse.y, -hit.impulse.y);
    EXPECT_LT(felt.contacts.front().normal.y, -0.99f);
    EXPECT_EQ(felt.contacts.front().otherCollider, box->GetComponent<Collider>());

    // Moving the box away ends the contact on the next step. It then falls 4.5 m and lands again,
    // hence the second enter with still only one exit.
    box->SetPosition({0, 5, 0});
    StepPhysics(1);
    EXPECT_EQ(boxLog->Summary(), "enter Floor, stay Floor, exit Floor");
    EXPECT_EQ(floorLog->Summary(), "enter Box, stay Box, exit Box");
    StepPhysics(60);
    EXPECT_EQ(boxLog->Count("enter"), 2u);
    EXPECT_EQ(boxLog->Count("exit"), 1u);
}

TEST_F(PhysicsContactTest, ChildCollidersBelongToTheBodyAbove) {
    ContactLog* floorLog = Floor()->AddComponent<ContactLog>();
    GameObject* die = Create("Die");
    die->transform()->SetPosition({0, 2, 0});
    Rigidbody* body = die->AddComponent<Rigidbody>();
    ContactLog* dieLog = die->AddComponent<ContactLog>();
    GameObject* shell = Create("Shell", die->transform());
    // The shell is 0.5 high and centred 0.25 below the die, so its underside is 0.5 below the
    // die's origin. That is the height at which the die comes to rest.
    shell->transform()->SetLocalPosition({0, -0.25f, 0});
    BoxCollider* collider = shell->AddComponent<BoxCollider>();
    collider->SetSize({1, 0.5f, 1});
    ContactLog* shellLog = shell->AddComponent<ContactLog>();
    EXPECT_EQ(collider->attachedRigidbody(), body);

    StepPhysics(100);
    EXPECT_NEAR(die->transform()->position().y, 0.5f, 0.01f);
    EXPECT_EQ(dieLog->Summary(), "enter Floor, stay Floor");
    // Contacts go to the object holding the Rigidbody, not to the child holding the collider; the
    // child can still be told from `thisCollider`.
    EXPECT_TRUE(shellLog->events.empty());
    EXPECT_EQ(dieLog->events.front().contacts.front().thisCollider, collider);
    // The floor sees the body's object, as collisions with a body always do.
    EXPECT_EQ(floorLog->Summary(), "enter Die, stay Die");
}

TEST_F(PhysicsContactTest, TriggerReportsEnterAndExitToBothSidesAndLetsBodiesThrough) {
    GameObject* zone = Create("Zone");
    zone->transform()->SetPosition({0, 2, 0});
    BoxCollider* zoneCollider = zone->AddComponent<BoxCollider>();
    zoneCollider->SetSize({2, 1, 2});
    zoneCollider->SetIsTrigger(true);
    ContactLog* zoneLog = zone->AddComponent<ContactLog>();
    // The zone reaches from 1.5 to 2.5 in height and the ball starts above it. There is no floor
    // here, so ending below 1 means that the ball went right through.
    Rigidbody* ball = Box("Ball", {0, 4, 0}, 1, {0.5f, 0.5f, 0.5f});
    ContactLog* ballLog = ball->gameObject()->AddComponent<ContactLog>();

    StepPhysics(60);
    EXPECT_EQ(zoneLog->Summary(), "trigger enter Ball, trigger exit Ball");
    EXPECT_EQ(ballLog->Summary(), "trigger enter Zone, trigger exit Zone");
    EXPECT_LT(ball->transform()->position().y, 1);
}

TEST_F(PhysicsContactTest, TriggerOnABodyIgnoresItsOwnBodyAndReportsToBothObjects) {
    Floor();
    Rigidbody* body = Box("Body", {0, 2, 0});
    ContactLog* bodyLog = body->gameObject()->AddComponent<ContactLog>();
    GameObject* sensor = Create("Sensor", body->transform());
    Platform::SphereCollider* sphere = sensor->AddComponent<Platform::SphereCollider>();
    // At 0.8 the sphere reaches past the box's half size of 0.5 and touches the floor first, so
    // the body hears the trigger before its own contact. It also overlaps the body's box all the
    // time, which must report nothing.
    sphere->SetRadius(0.8f);
    sphere->SetIsTrigger(true);
    ContactLog* sensorLog = sensor->AddComponent<ContactLog>();
    EXPECT_EQ(sphere->attachedRigidbody(), body);

    StepPhysics(80);
    EXPECT_EQ(sensorLog->Summary(), "trigger enter Floor");
    EXPECT_EQ(bodyLog->Summary(), "trigger enter Floor, enter Floor, stay Floor");
    // At rest the sphere reaches 0.3 into the floor, yet the box alone carries the body.
    EXPECT_NEAR(body->transform()->position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsContactTest, KinematicBodiesCollideOnlyWithDynamicOnes) {
    ContactLog* floorLog = Floor()->AddComponent<ContactLog>();
    // With its centre at 0.4 the post reaches 0.1 below the floor's surface. That overlap gives
    // neither side a callback, and the falling box lands on the post without touching the floor.
    Rigidbody* post = Box("Post", {0, 0.4f, 0});  // sunk into the floor
    post->SetIsKinematic(true);
    ContactLog* postLog = post->gameObject()->AddComponent<ContactLog>();
    Box("Box", {0, 2, 0});
    StepPhysics(60);
    EXPECT_EQ(postLog->Summary(), "enter Box, stay Box");
    EXPECT_TRUE(floorLog->events.empty());
}

TEST_F(PhysicsContactTest, DisablingAColliderEndsItsContacts) {
    Floor();
    Rigidbody* box = Box("Box", {0, 0.5f, 0});
    ContactLog* log = box->gameObject()->AddComponent<ContactLog>();
    StepPhysics(5);
    // Switching the collider off counts as leaving: the exit comes with the next step, just once,
    // and the box then sinks through the floor.
    box->GetComponent<Collider>()->SetEnabled(false);
    StepPhysics(1);
    EXPECT_EQ(log->Summary(), "enter Floor, stay Floor, exit Floor");
    StepPhysics(20);
    EXPECT_LT(box->transform()->position().y, 0);
    EXPECT_EQ(log->Count("exit"), 1u);
}

TEST_F(PhysicsContactTest, CallbackThatDestroysTheOtherObjectIsSafe) {
    GameObject* floor = Floor();
    ContactLog* floorLog = floor->AddComponent<ContactLog>();
    floorLog->onEnter = [](const Collision& collision) { Platform::Object::Destroy(collision.gameObject); };
    Rigidbody* box = Box("Box", {0, 1, 0});
    int boxEnters = 0;
    box->gameObject()->AddComponent<ContactLog>()->onEnter = [&](const Collision&) { ++boxEnters; };
    // The loop needs a Ref, since the plain pointer must not be used once the box is gone.
    Platform::Ref<GameObject> boxRef(box->gameObject());

    for (int i = 0; i < 60 && boxRef.IsLive(); ++i) StepPhysics(1);
    EXPECT_EQ(boxEnters, 1);  // destroyed at the end of the frame: the box still hears of the contact
    StepPhysics(2);
    EXPECT_FALSE(boxRef.IsLive());
    // The exit still reaches the floor, but the other object no longer exists, so the log has "-"
    // in place of its name.
    EXPECT_EQ(floorLog->Summary(), "enter Box, exit -");
}

TEST_F(PhysicsContactTest, CallbackThatCreatesABodyIsSafe) {
    auto crate = GameObject::CreateTemplate("Crate");
    crate->AddComponent<BoxCollider>();
    crate->AddComponent<Rigidbody>();
    Floor();
    Rigidbody* box = Box("Box", {0, 1, 0});
    int spawned = 0;
    box->gameObject()->AddComponent<ContactLog>()->onEnter = [&](const Collision& collision) {
        // The spawned crate lands on the box and calls this again. Without the check every landing
        // would spawn another crate.
        if (collision.gameObject->name() != "Floor") return;
        ++spawned;
        Instantiate(*crate, Vector3(0, 3, 0), Platform::Quaternion::identity());
    };
    StepPhysics(120);
    EXPECT_EQ(spawned, 1);
    const auto bodies = scene->FindObjectsOfType<Rigidbody>();
    // The box and one crate. The template has a Rigidbody as well but is not part of the scene.
    ASSERT_EQ(bodies.size(), 2u);
    // The box's top is at 1, and the crate's half size of 0.5 puts its centre at 1.5.
    EXPECT_NEAR(bodies[1]->transform()->position().y, 1.5f, 0.02f);  // stacked on the box
}

TEST_F(PhysicsContactTest, DeactivatingTheReceiverStopsDeliveryToItsOtherComponents) {
    GameObject* floor = Floor();
    // The first log switches the floor off during delivery, so the second log on the same object
    // must not get this contact or a later one.
    floor->AddComponent<ContactLog>()->onEnter = [floor](const Collision&) { floor->SetActive(false); };
    ContactLog* second = floor->AddComponent<ContactLog>();
    Box("Box", {0, 1, 0});
    StepPhysics(30);
    EXPECT_TRUE(second->events.empty());
}

// Slots of the object table are reused in the order unrelated objects went (effects, say): an order by slot would
// let the lifetime of a spark decide which of two blows lands first. Contacts go out in the order the colliders were
// made, whatever slots they took.
TEST_F(PhysicsContactTest, CallbacksOfOneStepGoOutInTheOrderTheCollidersWereMade) {
    const struct {
        const char* name;
        int objectsGoneBefore;
    } cases[] = {{"fresh slots", 0}, {"slots freed by objects that went before", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene = std::make_unique<Platform::Scene>();
        ContactLog* floorLog = Floor()->AddComponent<ContactLog>();
        // Freed slots are reused last-in first-out, so the boxes' handles will not follow their creation order.
        for (int i = 0; i < c.objectsGoneBefore; ++i) Platform::Object::Destroy(Create("Spacer"));
        // Destroyed spacers give up their slots only when the frame ends, so this has to come
        // before the boxes are made.
        StepFrames(1);
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            // A stands at 0, B at 2 and E at 8, which leaves a gap of 1 m between boxes. All start
            // 0.1 above the floor and so land in the same step.
            const float x = 2.0f * static_cast<float>(name[0] - 'A');
            Box(name, {x, 0.6f, 0});
        }
        StepPhysics(10);
        std::vector<std::string> entered;
        for (const ContactLog::Event& event : floorLog->events)
            if (event.what == "enter") entered.push_back(event.other);
        EXPECT_EQ(entered, (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    }
}

}  // namespace
}  // namespace Orvane::Testing
