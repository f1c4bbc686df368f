/*
 * Checks a pool that hands out copies of an original and takes them back for reuse instead of
 * destroying them. A copy goes round from Take to PutAway, which deactivates it and makes it idle,
 * and on to a later Take with the same original and parent, which places and activates it again.
 * The hooks written to the journal tell a reused copy from a fresh one: Awake shows up just for
 * the fresh one. Destroyed objects are gone only after a frame, so those tests step one before
 * looking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/NearlyEqual.h"
#include "platform/Recorder.h"
#include "platform/scene/InstancePool.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::InstancePool;
using Platform::Quaternion;
using Platform::Ref;
using Platform::Vector3;
using Lines = std::vector<std::string>;

class InstancePoolTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        original = GameObject::CreateTemplate("Sparks");
        // A scale other than 1 lets the reuse test tell a scale restored from the original from a
        // plain reset.
        original->transform()->SetLocalScale({2, 2, 2});
        original->AddComponent<Recorder>(&journal, "sparks");
        GameObject::Create("Puff", original->transform());
        arena = Create("Arena")->transform();
        pool = &scene->System<InstancePool>();
    }
    GameObject* Take(const Vector3& at, Platform::Transform* parent) {
        return pool->Take(*original, at, Quaternion::Euler(0, 90, 0), parent);
    }

    // Declared before original, so it outlives it: the recorder on the original holds a pointer to
    // this journal.
    Journal journal;
    std::unique_ptr<GameObject> original;
    Platform::Transform* arena = nullptr;
    InstancePool* pool = nullptr;
};

TEST_F(InstancePoolTest, ACopyPutAwayIsHandedOutAgainPlacedAsAFreshCopyWouldBe) {
    GameObject* first = Take({1, 0, 0}, arena);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform()->parent(), arena);
    EXPECT_EQ(journal.Take(), (Lines{"sparks.Awake", "sparks.OnEnable"}));
    first->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});  // what a copy's life may leave behind

    EXPECT_TRUE(pool->PutAway(*first));
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(journal.Take(), (Lines{"sparks.OnDisable"}));
    EXPECT_EQ(pool->idleCount(), 1u);
    // Putting away an idle copy again still succeeds, but must not list it twice, or two later
    // calls of Take could hand out the same object.
    EXPECT_TRUE(pool->PutAway(*first));  // twice is once
    EXPECT_EQ(pool->idleCount(), 1u);

    GameObject* again = Take({5, 0, 3}, arena);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeInHierarchy());
    // No second Awake, since the object was never destroyed; set-up a component does in Awake is
    // not repeated on reuse.
    EXPECT_EQ(journal.Take(), (Lines{"sparks.OnEnable"}));
    EXPECT_EQ(pool->idleCount(), 0u);
    EXPECT_TRUE(Near(again->transform()->position(), Vector3(5, 0, 3)));
    // The 0.1 left behind is gone, and the scale is the original's 2 again.
    EXPECT_TRUE(Near(again->transform()->localScale(), Vector3(2, 2, 2)));
    EXPECT_TRUE(SameRotation(again->transform()->rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(again->transform()->childCount(), 1);

    // Nothing idle: a fresh copy.
    GameObject* second = Take({0, 0, 0}, arena);
    EXPECT_NE(second, first);
    EXPECT_EQ(journal.Take(), (Lines{"sparks.Awake", "sparks.OnEnable"}));
}

TEST_F(InstancePoolTest, OnlyCopiesItHandedOutAndStillAliveComeBack) {
    GameObject* stranger = Create("Stranger");
    EXPECT_FALSE(pool->PutAway(*stranger));
    EXPECT_TRUE(stranger->activeSelf());

    GameObject* doomed = Take({}, arena);
    Platform::Object::Destroy(doomed);
    // The object still exists until the frame runs, but it is already marked for destruction, so
    // the pool must refuse it.
    EXPECT_FALSE(pool->PutAway(*doomed));
    StepFrames(1);

    // An idle copy that went with its parent (the arena replaced) is not handed out.
    GameObject* idle = Take({}, arena);
    ASSERT_TRUE(pool->PutAway(*idle));
    // The raw pointer dangles once the arena is destroyed; a Ref turns false instead and can still
    // be tested.
    const Ref<GameObject> idleRef = idle;
    Platform::Object::Destroy(arena->gameObject());
    StepFrames(1);
    EXPECT_FALSE(idleRef);
    EXPECT_EQ(pool->idleCount(), 0u);
    GameObject* fresh = Take({}, nullptr);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeInHierarchy());
}

TEST_F(InstancePoolTest, AnIdleCopyUnderAnotherParentMakesWayForAFreshOne) {
    GameObject* underArena = Take({}, arena);
    ASSERT_TRUE(pool->PutAway(*underArena));
    const Ref<GameObject> oldCopy = underArena;
    Platform::Transform* newArena = Create("NewArena")->transform();

    // The idle copy sits under the old arena, so it is not moved across: the call makes a fresh
    // copy, and the old one is gone after the next frame.
    GameObject* copy = Take({}, newArena);
    EXPECT_NE(copy, underArena);
    EXPECT_EQ(copy->transform()->parent(), newArena);
    StepFrames(1);
    EXPECT_FALSE(oldCopy);  // dropped rather than kept for a parent nobody asks for
}

TEST_F(InstancePoolTest, CopiesOfDifferentOriginalsStayApart) {
    std::unique_ptr<GameObject> otherOriginal = GameObject::CreateTemplate("Smoke");
    GameObject* sparks = Take({}, arena);
    ASSERT_TRUE(pool->PutAway(*sparks));
    GameObject* smoke = pool->Take(*otherOriginal, {}, Quaternion::identity(), arena);
    EXPECT_NE(smoke, sparks);
    EXPECT_EQ(smoke->name(), "Smoke(Clone)");
    // The request for smoke left the idle sparks copy alone, so it is still there to be handed
    // out.
    EXPECT_EQ(Take({}, arena), sparks);
}

}  // namespace
}  // namespace Orvane::Testing
