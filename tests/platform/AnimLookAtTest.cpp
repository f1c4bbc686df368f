/*
 * Checks that a look-at constraint turns its object toward the weighted average of its sources,
 * and that in some cases it leaves the rotation alone. The fixture puts the looker at (1, 2, 1)
 * with one source 10 units along +x and another 10 along +z, so the expected directions can be
 * worked out by hand. A test arranges sources and weights, steps the scene so that the constraint
 * runs, and then compares the looker's axes or rotation. The last test lets a camera take the
 * place of the world's up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/NearlyEqual.h"
#include "platform/anim/LookAtConstraint.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::ConstraintSource;
using Platform::LookAtConstraint;
using Platform::Quaternion;
using Platform::Transform;
using Platform::Vector3;

// Moves its object in LateUpdate, as a camera following something does.
class LateMover : public Platform::Component {
public:
    Vector3 to;

protected:
    void LateUpdate() override { transform()->SetPosition(to); }
};

class AnimLookAtTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        looker = Create("Bar")->transform();
        looker->SetPosition({1, 2, 1});
        constraint = looker->gameObject()->AddComponent<LookAtConstraint>();
        first = Create("First")->transform();
        second = Create("Second")->transform();
        first->SetPosition({11, 2, 1});
        second->SetPosition({1, 2, 11});
    }
    Vector3 Facing() const { return looker->forward(); }

    Transform* looker = nullptr;
    Transform* first = nullptr;
    Transform* second = nullptr;
    LookAtConstraint* constraint = nullptr;
};

TEST_F(AnimLookAtTest, LooksAtTheWeightedAverageOfItsSources) {
    struct Case {
        float firstWeight, secondWeight;
        Vector3 target;  // relative to the looker
    };
    // The target is (first * (10, 0, 0) + second * (0, 0, 10)) / (first + second): weights 1 and 3
    // give (10, 0, 30) / 4 = (2.5, 0, 7.5). In the last two rows a source of weight 0 must not
    // pull at all.
    const Case cases[] = {{1, 1, {5, 0, 5}}, {1, 3, {2.5f, 0, 7.5f}}, {1, 0, {10, 0, 0}}, {0, 2, {0, 0, 10}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weights " << c.firstWeight << " and " << c.secondWeight);
        constraint->SetSources({{first, c.firstWeight}, {second, c.secondWeight}});
        StepFrames(1);
        EXPECT_TRUE(Near(Facing(), c.target.normalized(), 1e-4f));
        EXPECT_TRUE(Near(looker->up(), Vector3::up(), 1e-4f)) << "stays upright";
    }
}

TEST_F(AnimLookAtTest, FollowsSourcesMovedInLateUpdateTheSameFrame) {
    constraint->AddSource({first, 1});
    // The source starts due +x and reaches its new place, 10 units along -z from the looker, only
    // during LateUpdate. Facing -z after a single step shows that the constraint reads its sources
    // after that; reading them earlier would leave it facing +x.
    LateMover* mover = first->gameObject()->AddComponent<LateMover>();
    mover->to = {1, 2, -9};
    StepFrames(1);
    EXPECT_TRUE(Near(Facing(), {0, 0, -1}, 1e-4f));
}

TEST_F(AnimLookAtTest, ConstraintWeightBlendsFromTheRotationAtRest) {
    looker->SetEulerAngles({0, 90, 0});
    constraint->SetRotationAtRest(looker->localRotation());  // at rest it faces +x
    constraint->AddSource({second, 1});  // due +z
    for (float weight : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(weight);
        constraint->SetWeight(weight);
        StepFrames(1);
        // Yaw is 90 at rest and 0 when facing the source, so a weight of 0.5 gives 90 - 45 = 45.
        EXPECT_NEAR(looker->eulerAngles().y, 90 - 90 * weight, 0.05f);
    }
}

TEST_F(AnimLookAtTest, KeepsItsRotationWhenInactiveOrWithoutALiveWeightedSource) {
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // The lambdas reach the constraint and its sources through the fixture's members, so they act
    // on the objects that the SetUp call in the loop has just made.
    const Case cases[] = {
        {"inactive", [&] {
             constraint->AddSource({first, 1});
             constraint->SetConstraintActive(false);
         }},
        {"no sources", [] {}},
        {"weightless sources", [&] { constraint->SetSources({{first, 0}, {second, 0}}); }},
        {"source destroyed", [&] {
             constraint->AddSource({first, 1});
             Platform::Object::Destroy(first->gameObject());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.arrange();
        StepFrames(1);  // a destroyed source goes at the end of the frame
        // Set only after the first step, once a destroyed source is gone; the constraint then has
        // two frames in which it could wrongly overwrite it.
        looker->SetRotation(start);
        StepFrames(2);
        EXPECT_TRUE(SameRotation(looker->rotation(), start));
    }
}

TEST_F(AnimLookAtTest, ASourceCanBeReplacedKeepingItsWeight) {
    constraint->SetSources({{first, 0.25f}, {second, 1}});
    ConstraintSource source = constraint->GetSource(0);
    source.sourceTransform = second;
    constraint->SetSource(0, source);
    EXPECT_FLOAT_EQ(constraint->GetSource(0).weight, 0.25f);
    EXPECT_EQ(constraint->GetSource(0).sourceTransform, second);
    // An index past the end gives a source with a null transform.
    EXPECT_EQ(constraint->GetSource(5).sourceTransform, nullptr);
    StepFrames(1);
    // Both entries now point at the same transform, so the weights 0.25 and 1 cancel out and the
    // average lies due +z.
    EXPECT_TRUE(Near(Facing(), {0, 0, 1}, 1e-4f));
    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->sourceCount(), 1);
}

}  // namespace
}  // namespace Orvane::Testing

namespace Orvane::Testing {
namespace {

TEST_F(AnimLookAtTest, KeepsItsUpWithTheUpObjectWhileAskedTo) {
    // A camera above, behind and to the side, looking down at 45 degrees: with the world's up, the looker's right
    // axis climbs toward the camera's up, and a bar along it shows tilted.
    Transform* camera = Create("Camera")->transform();
    camera->SetPosition({5, 12, -9});
    camera->SetRotation(Quaternion::Euler({45, 0, 0}));
    constraint->SetSources({{camera, 1}});
    constraint->worldUpObject = camera;
    StepFrames(1);
    // The camera is at (4, 10, -10) from the looker, so the level right axis is (10, 0, 4) /
    // 10.77, give or take its sign, and the camera's up is (0, 0.71, 0.71). Their dot product is
    // about 0.26, just over the limit. Setting worldUpObject alone must change nothing.
    EXPECT_GT(std::abs(Vector3::Dot(looker->right(), camera->up())), 0.2f) << "the world's up until asked";
    constraint->useUpObject = true;
    StepFrames(1);
    // The up object may only roll the looker about its line of sight, so the direction to the
    // camera has to stay exact.
    EXPECT_TRUE(Near(Facing(), (camera->position() - looker->position()).normalized(), 1e-4f));
    EXPECT_NEAR(Vector3::Dot(looker->right(), camera->up()), 0, 1e-4f) << "level with the camera";
}

}  // namespace
}  // namespace Orvane::Testing
