/*
 * Checks how local placements combine into world placements and back, how Euler angles map to
 * rotations, and how reparenting, sibling order and LookAt behave. Place builds a transform from
 * local values, and results are compared through Near and SameRotation, because they come from
 * floating-point arithmetic. Tests that loop over cases reuse one scene without removing the
 * objects of earlier rounds, so they hold on to pointers and do not look objects up by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/NearlyEqual.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

struct Placement {
    Vector3 position;
    Vector3 euler;
    // Defaults to one, so a case that leaves out the scale means "unscaled". A scale of zero would
    // collapse all children onto the parent's position.
    Vector3 scale = Vector3::one();
};

class TransformTest : public SceneFixture {
protected:
    // The values are local to parent. Without a parent the transform is a root and they are world
    // values as well.
    Transform* Place(const char* name, const Placement& placement, Transform* parent = nullptr) {
        Transform* transform = Create(name, parent)->transform();
        transform->SetLocalPosition(placement.position);
        transform->SetLocalEulerAngles(placement.euler);
        transform->SetLocalScale(placement.scale);
        return transform;
    }
};

// Left-handed, y up: yaw turns forward towards right, pitch turns forward down, roll turns right up; Euler angles
// apply roll, then pitch, then yaw.
TEST_F(TransformTest, EulerAnglesFollowTheEngineConvention) {
    struct Case {
        Vector3 euler;
        Vector3 direction;
        Vector3 expected;
    };
    // The rows with two angles show the order. For {90, 90, 0}, pitch turns forward down and the
    // yaw about the vertical axis then leaves it there. For {0, 90, 90}, roll turns up to the
    // left, and yaw turns left to forward.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()}, {{90, 0, 0}, Vector3::forward(), Vector3::down()},
        {{0, 0, 90}, Vector3::right(), Vector3::up()},      {{90, 90, 0}, Vector3::forward(), Vector3::down()},
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},   {{-90, 0, 0}, Vector3::forward(), Vector3::up()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.euler));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.direction, c.expected));
    }
    Transform* t = Create("t")->transform();
    t->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), Vector3::right()));
    EXPECT_TRUE(Near(t->right(), Vector3::back()));
    EXPECT_TRUE(Near(t->up(), Vector3::up()));
}

TEST_F(TransformTest, EulerAnglesRoundTripIncludingNearTheGimbalLock) {
    // At a pitch of 90 or -90, yaw and roll turn about the same axis, so different angles describe
    // one rotation. The loop therefore compares the rotations, not the angles.
    const Vector3 angles[] = {{0, 0, 0},         {10, 20, 30},   {-45, 170, -90}, {89.5f, 30, 20},
                              {-89.5f, 200, 10}, {89.99f, 5, 7}, {90, 45, 0},     {-90, 10, 0},
                              {0, 359.9f, 0},    {180, 0, 0},    {30, -60, 179},  {-10, 0, -0.001f}};
    for (const Vector3& euler : angles) {
        SCOPED_TRACE(Text(euler));
        const Quaternion q = Quaternion::Euler(euler);
        const Vector3 back = q.eulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), q, 0.01f));
        // Returned angles lie in the range from 0 up to but not including 360, so negative inputs
        // come back wrapped. The -0.001 row sits right below the wrap.
        for (float component : {back.x, back.y, back.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
    }
    // Away from a pitch of 90 degrees the angles themselves come back, wrapped into the range: -30
    // becomes 330 and -5 becomes 355.
    EXPECT_TRUE(Near(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f));
    EXPECT_TRUE(Near(Quaternion::Euler(-30, 200, -5).eulerAngles(), {330, 200, 355}, 1e-3f));
}

TEST_F(TransformTest, WorldPlacementComposesParentsPositionRotationAndScale) {
    struct Case {
        const char* name;
        Placement grandparent;
        Placement parent;
        Vector3 childLocal;
        Vector3 expectedWorld;
    };
    // Scale applies first, then rotation, then position. In the first row {0, 0, 1} doubles to {0,
    // 0, 2}, yaw turns it to {2, 0, 0}, and the parent's position makes it {3, 0, 0}. In the last
    // row the parent ends up at {6, 0, 0} with a total yaw of 180, so the child's step forward
    // becomes {0, 0, -1}.
    const Case cases[] = {
        {"translated, turned and scaled parent", {}, {{1, 0, 0}, {0, 90, 0}, {2, 2, 2}}, {0, 0, 1}, {3, 0, 0}},
        {"pitched parent", {}, {{0, 0, 0}, {90, 0, 0}}, {0, 0, 3}, {0, -3, 0}},
        {"non-uniformly scaled grandparent", {{0, 0, 0}, {0, 0, 0}, {1, 2, 1}}, {{0, 1, 0}}, {0, 1, 0}, {0, 4, 0}},
        {"both levels turned", {{5, 0, 0}, {0, 90, 0}}, {{0, 0, 1}, {0, 90, 0}}, {0, 0, 1}, {6, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* grandparent = Place("gp", c.grandparent);
        Transform* parent = Place("p", c.parent, grandparent);
        Transform* child = Place("c", {c.childLocal}, parent);
        EXPECT_TRUE(Near(child->position(), c.expectedWorld));
        EXPECT_TRUE(Near(parent->TransformPoint(c.childLocal), c.expectedWorld));
        EXPECT_TRUE(Near(parent->InverseTransformPoint(c.expectedWorld), c.childLocal));

        // World setters have to be converted into local values through both ancestors, so reading
        // the world values back checks that conversion, including under the unevenly scaled
        // grandparent.
        child->SetPosition({7, -2, 4});
        EXPECT_TRUE(Near(child->position(), {7, -2, 4}));
        const Quaternion wanted = Quaternion::Euler(15, 40, -20);
        child->SetRotation(wanted);
        EXPECT_TRUE(SameRotation(child->rotation(), wanted));
        // Directions are rotated but not scaled: even under the doubled parent the result is the
        // child's unit forward.
        EXPECT_TRUE(Near(child->TransformDirection(Vector3::forward()), child->forward()));
        EXPECT_TRUE(Near(child->InverseTransformDirection(child->forward()), Vector3::forward()));
    }
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPlacement) {
    struct Case {
        const char* name;
        Placement parent;
    };
    // The scales are uniform on purpose of the check below: under a turned parent with uneven
    // scale, a child can be sheared, which position, rotation and scale cannot express, so its
    // world placement could not be kept exactly.
    const Case cases[] = {
        {"identity", {}},
        {"translated", {{3, -1, 2}}},
        {"rotated", {{0, 0, 0}, {30, 60, 90}}},
        {"scaled", {{0, 0, 0}, {0, 0, 0}, {2, 2, 2}}},
        {"rotated and scaled", {{1, 2, 3}, {-20, 45, 10}, {0.5f, 0.5f, 0.5f}}},
    };
    const Vector3 position{1, 2, 3};
    const Quaternion rotation = Quaternion::Euler(10, 20, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* parent = Place("parent", c.parent);
        Transform* child = Create("child")->transform();
        child->SetPositionAndRotation(position, rotation);

        // Keeping the world placement changes the local one: under a parent scaled by 0.5 the
        // local scale has to become 2 for the world scale to stay one.
        child->SetParent(parent, true);
        EXPECT_EQ(child->parent(), parent);
        EXPECT_TRUE(Near(child->position(), position));
        EXPECT_TRUE(SameRotation(child->rotation(), rotation));
        EXPECT_TRUE(Near(child->lossyScale(), Vector3::one()));

        child->SetParent(nullptr, true);
        EXPECT_TRUE(Near(child->position(), position));
        EXPECT_TRUE(Near(child->localScale(), Vector3::one()));

        // Without a parent, local and world values were equal, so the local position kept here is
        // still position; the world position is now wherever the parent puts it.
        child->SetParent(parent, false);
        EXPECT_TRUE(Near(child->localPosition(), position));
        EXPECT_TRUE(SameRotation(child->localRotation(), rotation));
        EXPECT_TRUE(Near(child->position(), parent->TransformPoint(position)));
    }
}

TEST_F(TransformTest, SiblingIndexOrdersChildren) {
    Transform* parent = Create("parent")->transform();
    Transform* a = Create("a", parent)->transform();
    Transform* b = Create("b", parent)->transform();
    Transform* c = Create("c", parent)->transform();
    // The names are single letters, so joining them in child order gives a string that is easy to
    // compare.
    auto order = [&] {
        std::string names;
        for (int i = 0; i < parent->childCount(); ++i) names += parent->GetChild(i)->gameObject()->name();
        return names;
    };
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    // The index is the place after the move: taking a out of "cab" leaves "cb", and index 2 puts
    // it at the end.
    a->SetSiblingIndex(2);
    EXPECT_EQ(order(), "cba");
    // An index beyond the end is clamped to the last place.
    c->SetSiblingIndex(99);
    EXPECT_EQ(order(), "bac");
    b->SetAsLastSibling();
    EXPECT_EQ(order(), "acb");
    Transform* d = Create("d")->transform();
    d->SetParent(parent);
    EXPECT_EQ(order(), "acbd");
    EXPECT_EQ(d->GetSiblingIndex(), 3);

    Transform* root = Create("root")->transform();
    // Roots have an order of their own, held by the scene, and the sibling calls work on it in the
    // same way.
    root->SetAsFirstSibling();
    EXPECT_EQ(root->GetSiblingIndex(), 0);
    EXPECT_EQ(scene->roots()[0].get(), root->gameObject());
}

TEST_F(TransformTest, HierarchyNavigationAndRefusedParenting) {
    Transform* top = Create("top")->transform();
    Transform* middle = Create("middle", top)->transform();
    Transform* bottom = Create("bottom", middle)->transform();
    EXPECT_EQ(bottom->root(), top);
    EXPECT_TRUE(bottom->IsChildOf(top));
    // A transform counts as a child of itself.
    EXPECT_TRUE(bottom->IsChildOf(bottom));
    EXPECT_FALSE(top->IsChildOf(bottom));
    EXPECT_EQ(top->Find("middle/bottom"), bottom);
    // Find follows a path from the direct children down and does not search deeper levels, so a
    // grandchild's bare name finds nothing.
    EXPECT_EQ(top->Find("bottom"), nullptr);

    // Parenting top below its own descendant would close a loop in the hierarchy, so the call is
    // refused and nothing changes.
    top->SetParent(bottom);
    EXPECT_EQ(top->parent(), nullptr);
    EXPECT_TRUE(log.Contains("SetParent refused"));
    auto prefab = GameObject::CreateTemplate("prefab");
    // A scene object cannot be moved into a template; it stays where it was.
    bottom->SetParent(prefab->transform());
    EXPECT_EQ(bottom->parent(), middle);

    // Within templates only children move: a template root stays with whoever owns it.
    auto other = GameObject::CreateTemplate("other");
    Transform* part = GameObject::Create("part", other->transform())->transform();
    part->SetParent(prefab->transform());
    EXPECT_EQ(part->parent(), prefab->transform());
    EXPECT_EQ(other->transform()->childCount(), 0);
    // Empties the log so that the check below can match only the message of the next refusal.
    log.Clear();
    other->transform()->SetParent(prefab->transform());
    EXPECT_EQ(other->transform()->parent(), nullptr);
    EXPECT_EQ(prefab->transform()->childCount(), 1);
    EXPECT_TRUE(log.Contains("belongs to its owner"));
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    Transform* eye = Create("eye")->transform();
    eye->SetPosition({1, 1, 1});
    // Straight ahead, to the left, up at a slant, and directly behind. None lies straight above or
    // below the eye, where an upright view would not fix the roll.
    const Vector3 targets[] = {{1, 1, 5}, {-3, 1, 1}, {4, 5, -2}, {1, 1, -9}};
    for (const Vector3& target : targets) {
        SCOPED_TRACE(Text(target));
        eye->LookAt(target);
        EXPECT_TRUE(Near(eye->forward(), (target - eye->position()).normalized()));
        // A right vector without any vertical part means that the view is level.
        EXPECT_NEAR(Vector3::Dot(eye->right(), Vector3::up()), 0.0f, 1e-5f) << "no roll";
    }
}

}  // namespace
}  // namespace Orvane::Testing
