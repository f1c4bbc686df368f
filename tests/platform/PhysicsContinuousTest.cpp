#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/SphereCollider.h"
#include "platform/PhysicsFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Rigidbody;
using Platform::Vector3;

// Fast small bodies against thin static slabs: at 40 m/s a body moves 0.8 m per step, more than the slab is thick,
// so without sweeping it would be past the slab before any contact was seen.
class PhysicsContinuousTest : public PhysicsFixture {
protected:
    enum class Shape { Box, Sphere, ScaledChildBox };

    // A slab half a metre thick (the arena floor's thickness) whose near face is at 0 along `normal`'s axis.
    GameObject* Slab(const Vector3& normal, bool trigger) {
        GameObject* slab = Create("Slab");
        slab->transform()->SetPosition(normal * -0.25f);
        auto* collider = slab->AddComponent<Platform::BoxCollider>();
        collider->SetSize(Vector3(20, 20, 20) - Vector3(std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)) * 19.5f);
        collider->SetIsTrigger(trigger);
        return slab;
    }

    // A die-sized body (0.35 m across) of the given make, at `position`.
    Rigidbody* Die(Shape shape, const Vector3& position) {
        GameObject* die = Create("Die");
        die->transform()->SetPosition(position);
        auto* body = die->AddComponent<Rigidbody>();
        switch (shape) {
            case Shape::Box: die->AddComponent<Platform::BoxCollider>()->SetSize(Vector3::one() * 0.35f); break;
            case Shape::Sphere: die->AddComponent<Platform::SphereCollider>()->SetRadius(0.175f); break;
            case Shape::ScaledChildBox: {
                // As the die templates are made: the collider on the first child, the root scaled.
                GameObject* child = Create("Body", die->transform());
                child->AddComponent<Platform::BoxCollider>();
                die->transform()->SetLocalScale(Vector3::one() * 0.35f);
                break;
            }
        }
        return body;
    }
};

TEST_F(PhysicsContinuousTest, FastDieDoesNotPassThroughThinSlab) {
    struct Case {
        const char* what;
        Shape shape;
        Vector3 normal;    // the slab's face the die flies at
        Vector3 velocity;  // 40 m/s
    };
    const Case cases[] = {
        {"box straight down", Shape::Box, Vector3::up(), {0, -40, 0}},
        {"sphere straight down", Shape::Sphere, Vector3::up(), {0, -40, 0}},
        {"template-like die slanting down", Shape::ScaledChildBox, Vector3::up(), Vector3(0, -1, 1).normalized() * 40},
        {"box into a wall", Shape::Box, Vector3::back(), {0, 0, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.reset();
        scene = std::make_unique<Platform::Scene>();
        Slab(c.normal, false);
        // Four steps from a place just clear of the slab, the next one deep inside it.
        Rigidbody* die = Die(c.shape, c.normal * (0.3f + 4 * Vector3::Dot(c.velocity, -c.normal) * kStep));
        die->SetUseGravity(false);
        die->SetVelocity(c.velocity);
        StepPhysics(60);
        // Still on the near side of the slab's face, whatever it did after the hit.
        EXPECT_GT(Vector3::Dot(die->transform()->position(), c.normal), 0.0f);
    }
}

TEST_F(PhysicsContinuousTest, SweepStopsOnlyAtSolidShapes) {
    struct Case {
        const char* what;
        bool triggerSlab;
        bool colliderOff;
    };
    // A trigger stops nothing, and a body whose collider is off (a die just thrown) has nothing to be stopped with.
    const Case cases[] = {{"through a trigger", true, false}, {"with its collider off", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene.reset();
        scene = std::make_unique<Platform::Scene>();
        Slab(Vector3::up(), c.triggerSlab);
        Rigidbody* die = Die(Shape::Box, {0, 3.5f, 0});
        if (c.colliderOff) die->GetComponent<Platform::BoxCollider>()->SetEnabled(false);
        die->SetUseGravity(false);
        die->SetVelocity({0, -40, 0});
        StepPhysics(20);
        EXPECT_LT(die->transform()->position().y, -5.0f);
    }
}

}  // namespace
}  // namespace Orvane::Testing
