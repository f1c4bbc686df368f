/*
 * Checks a belt's push on a resting body and the scroll of its texture against simple formulas.
 * Both tests build a belt of a given speed and step the scene, then compare the box's motion or
 * the material's offset. Friction is zero on both colliders, so it neither drags nor slows the
 * box.
 */
#include <gtest/gtest.h>

#include "arena/Conveyor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Vector3;

class ConveyorTest : public SceneFixture {
protected:
    // A frictionless belt 20 long along +x, its top at y = 0, and a box resting on it.
    Conveyor* Belt(float speed) {
        Platform::GameObject* object = Create("Belt");
        object->transform()->SetPosition({0, -0.1f, 0});
        // The quarter turn about y lays the collider's 20-long z side along world x, so the belt
        // spans x from -10 to 10.
        object->transform()->SetEulerAngles({0, 90, 0});
        auto* collider = object->AddComponent<Platform::BoxCollider>();
        collider->SetSize({4, 0.2f, 20});
        collider->SetFriction(0);
        object->AddComponent<Platform::MeshRenderer>();
        auto* belt = object->AddComponent<Conveyor>();
        belt->_scrollSpeed = speed;
        return belt;
    }
    Platform::Rigidbody* Box() {
        Platform::GameObject* object = Create("Box");
        object->transform()->SetPosition({-8, 0.25f, 0});
        auto* collider = object->AddComponent<Platform::BoxCollider>();
        collider->SetSize({0.5f, 0.5f, 0.5f});
        collider->SetFriction(0);
        return object->AddComponent<Platform::Rigidbody>();
    }
};

TEST_F(ConveyorTest, ARestingBodyGainsTheBeltSpeedEveryStepItTouches) {
    for (const float speed : {0.05f, 0.1f}) {
        SCOPED_TRACE(speed);
        // A fresh scene for each speed, so the first pass's belt and box cannot disturb the
        // second.
        scene = std::make_unique<Platform::Scene>();
        Belt(speed);
        Platform::Rigidbody* box = Box();
        StepSeconds(1);
        // About fifty steps of 0.02 s in a second; the first touch only enters, each later one adds `speed`.
        const float step = Platform::Time::fixedDeltaTime();
        const float pushes = 1 / step - 1;
        EXPECT_NEAR(box->velocity().x, speed * pushes, speed * 1.5f);
        // The velocity grows by one push a step, so the distance sums 1 + 2 + ... + n: at speed
        // 0.05 with 49 pushes, 0.05 * 0.02 * 49 * 50 / 2 = 1.225.
        const float expected = speed * step * pushes * (pushes + 1) / 2;
        EXPECT_NEAR(box->transform()->position().x + 8, expected, expected * 0.1f);
        EXPECT_NEAR(box->transform()->position().z, 0, 1e-3f) << "along the belt only";
    }
}

TEST_F(ConveyorTest, TheTextureScrollsAtTheBeltSpeed) {
    Conveyor* belt = Belt(0.5f);
    StepSeconds(2);
    const auto* material = belt->GetComponent<Platform::MeshRenderer>()->sharedMaterial();
    EXPECT_NEAR(material->mainTextureOffset.y, -0.5f * Platform::Time::time(), 1e-4f);
    // Rules out a pass with nothing moving: an offset and a clock both at 0 would satisfy the
    // check above.
    EXPECT_LT(material->mainTextureOffset.y, -0.9f);
}

}  // namespace
}  // namespace Orvane::Testing
