/*
 * Checks that changing an object's scale leaves its collider with the same bounds as one built at
 * that scale from the start. For each kind of shape, on a kinematic body and alone, one collider
 * is kept and rescaled while a fresh one is made beside it for comparison. The world is stepped
 * after each change, before the bounds are read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/PhysicsFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Collider;
using Platform::GameObject;
using Platform::Vector3;

using PhysicsRescaleTest = PhysicsFixture;

// A shape whose object is scaled step after step (a monster growing in, a die shrinking away) is remade where it
// stands: it must be exactly the shape a collider made at that scale has, whatever its kind and axis, on a body or
// alone.
TEST_F(PhysicsRescaleTest, ARescaledShapeIsTheShapeOfAColliderMadeAtThatScale) {
    // The shapes are uneven on purpose: three capsule axes, a centre off the origin and a lopsided
    // set of points. An axis mixed up or an offset left unscaled then changes the bounds.
    const struct {
        const char* name;
        std::function<Collider*(GameObject&)> add;
    } kinds[] = {
        {"capsule along x", [](GameObject& o) {
             auto* c = o.AddComponent<Platform::CapsuleCollider>();
             c->SetDirection(0);
             c->SetRadius(0.3f);
             return c;
         }},
        {"capsule along y", [](GameObject& o) {
             auto* c = o.AddComponent<Platform::CapsuleCollider>();
             c->SetHeight(1.6f);
             c->SetCenter({0, 0.8f, 0});
             return c;
         }},
        {"capsule along z", [](GameObject& o) {
             auto* c = o.AddComponent<Platform::CapsuleCollider>();
             c->SetDirection(2);
             return c;
         }},
        {"box", [](GameObject& o) {
             auto* c = o.AddComponent<Platform::BoxCollider>();
             c->SetSize({1, 2, 0.5f});
             return c;
         }},
        {"sphere", [](GameObject& o) { return o.AddComponent<Platform::SphereCollider>(); }},
        {"convex mesh", [](GameObject& o) {
             auto* c = o.AddComponent<Platform::MeshCollider>();
             c->SetPoints({{-0.5f, 0, -0.3f}, {0.6f, 0.1f, -0.2f}, {0, 0.9f, 0.4f}, {0.1f, -0.4f, 0.7f}});
             return c;
         }},
    };
    // Zero comes before one, so the shape has to be rebuilt from its own dimensions. Scaling the
    // previous shape would leave it at zero size.
    const Vector3 scales[] = {{0.1f, 0.1f, 0.1f}, {1.5f, 0.7f, 2}, {0, 0, 0}, {1, 1, 1}};
    for (const bool onBody : {true, false})
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) + (onBody ? " on a kinematic body" : " alone"));
            // Sets the scale before the collider is added, so the collider is made at that scale
            // and not rescaled later.
            auto make = [&](const Vector3& scale, float x) {
                GameObject* object = Create(kind.name);
                object->transform()->SetPosition({x, 1, 0});
                object->transform()->SetLocalScale(scale);
                Collider* collider = kind.add(*object);
                if (onBody) object->AddComponent<Platform::Rigidbody>()->SetIsKinematic(true);
                return collider;
            };
            Collider* rescaled = make({1, 1, 1}, 0);
            // Lets the world take in the shape at scale one, so that the scales below change an
            // existing shape.
            StepPhysics(1);
            for (const Vector3& scale : scales) {
                rescaled->transform()->SetLocalScale(scale);
                // Both colliders stand at the same place so their centres can be compared too.
                // Neither belongs to a dynamic body, so the overlap doesn't push them apart.
                Collider* made = make(scale, 0);
                StepPhysics(1);
                const Platform::Bounds have = rescaled->bounds(), want = made->bounds();
                // The comparison is exact, with no tolerance, so both ways must arrive at the same
                // floating-point values.
                EXPECT_EQ(have.center.x, want.center.x);
                EXPECT_EQ(have.center.y, want.center.y);
                EXPECT_EQ(have.center.z, want.center.z);
                EXPECT_EQ(have.extents.x, want.extents.x);
                EXPECT_EQ(have.extents.y, want.extents.y);
                EXPECT_EQ(have.extents.z, want.extents.z);
                // Removes the fresh collider so that only the rescaled one carries over to the
                // next scale.
                Platform::Object::Destroy(made->gameObject());
            }
            Platform::Object::Destroy(rescaled->gameObject());
            StepPhysics(1);
        }
}

}  // namespace
}  // namespace Orvane::Testing
