/*
 * Checks how long objects live and what weak references see of it. Destroy only marks an object,
 * and the end of the frame removes it together with its components and children; a Ref reads as
 * live up to that point and as empty afterwards. The tests therefore look at the state both before
 * and after StepFrames.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::Ref;
using Platform::ObjectTable::LiveCount;

// This interface does not derive from Object. Unit joins it to a Component, while Loose has the
// interface alone, so a Ref can follow the first but stays empty for the second.
struct Damageable {
    virtual ~Damageable() = default;
    virtual int Armor() const = 0;
};
struct Unit : Platform::Component, Damageable {
    int Armor() const override { return 3; }
};
struct Loose : Damageable {
    int Armor() const override { return 0; }
};

class ObjectLifetimeTest : public SceneFixture {};

TEST_F(ObjectLifetimeTest, RefReadsLiveUntilTheFrameEndsThenEmpty) {
    GameObject* object = Create("o");
    Unit* unit = object->AddComponent<Unit>();
    Ref<GameObject> objectRef = object;
    Ref<Unit> unitRef = unit;
    Ref<Unit> sameUnit = unit;
    Ref<Platform::Component> asComponent = unitRef;

    Object::Destroy(object);
    EXPECT_TRUE(objectRef && unitRef && asComponent);
    EXPECT_TRUE(objectRef->IsDestroyRequested());
    EXPECT_TRUE(unitRef->IsDestroyRequested());
    EXPECT_EQ(unitRef, sameUnit);
    EXPECT_EQ(unitRef, unit);

    StepFrames(1);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(unitRef.IsLive());
    EXPECT_EQ(objectRef.Get(), nullptr);
    EXPECT_EQ(asComponent, nullptr);
    EXPECT_EQ(unitRef, Ref<Unit>()) << "a destroyed target compares as empty";
}

TEST_F(ObjectLifetimeTest, ReusedSlotDoesNotReviveAnOldRef) {
    GameObject* first = Create("first");
    // The handle is copied now because `first` may not be dereferenced once the frame has ended.
    const Platform::ObjectHandle firstHandle = first->handle();
    Ref<GameObject> firstRef = first;
    Object::Destroy(first);
    StepFrames(1);

    // The most recently freed slots are reused first: the new object lands in the old one's slot.
    GameObject* second = Create("second");
    // A game object takes two slots, its own and its Transform's, so the old index may go to
    // either part of the new one.
    const bool sameSlot =
        second->handle().index == firstHandle.index || second->transform()->handle().index == firstHandle.index;
    // If the slot were not reused, the checks below would pass without proving anything.
    ASSERT_TRUE(sameSlot);
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(Platform::ObjectTable::IsAlive(firstHandle));
    EXPECT_NE(firstRef, second);
}

TEST_F(ObjectLifetimeTest, RefToAnInterfaceFollowsTheObjectThatImplementsIt) {
    Unit* unit = Create("u")->AddComponent<Unit>();
    // The interface part of a Unit need not sit at the Unit's own address, so the Ref has to find
    // the object behind the pointer it is given.
    Ref<Damageable> damageable = static_cast<Damageable*>(unit);
    ASSERT_TRUE(damageable);
    EXPECT_EQ(damageable->Armor(), 3);
    Loose loose;
    EXPECT_FALSE(Ref<Damageable>(&loose)) << "only objects can be referenced weakly";

    Object::Destroy(unit);
    StepFrames(1);
    EXPECT_FALSE(damageable);
}

TEST_F(ObjectLifetimeTest, TemplatesAndTransformsCannotBeDestroyedOnTheirOwn) {
    auto prefab = GameObject::CreateTemplate("prefab");
    Unit* templateUnit = prefab->AddComponent<Unit>();
    GameObject* object = Create("o");
    struct Case {
        const char* what;
        Object* target;
    };
    const Case cases[] = {
        {"template", prefab.get()}, {"template component", templateUnit}, {"transform", object->transform()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a message from the case before cannot satisfy the check
        // below.
        log.Clear();
        Ref<Object> ref = c.target;
        Object::Destroy(c.target);
        StepFrames(1);
        EXPECT_TRUE(ref);
        EXPECT_FALSE(c.target->IsDestroyRequested());
        EXPECT_TRUE(log.Contains("Destroy ignored"));
    }
    // Null is accepted, and asking twice within one frame has the same effect as asking once.
    Object::Destroy(nullptr);
    Object::Destroy(object);
    Object::Destroy(object);
    StepFrames(1);
    EXPECT_TRUE(scene->roots().empty());
}

TEST_F(ObjectLifetimeTest, LiveCountFollowsCreationAndDestruction) {
    // Other objects may be alive already, so only the difference from this count matters.
    const size_t before = LiveCount();
    GameObject* object = Create("o");  // the object and its Transform
    object->AddComponent<Unit>();
    Create("child", object->transform());
    // Five objects: the parent, its Transform, the Unit, the child and the child's Transform.
    // Destroying the parent takes all of them, but not before the frame ends.
    EXPECT_EQ(LiveCount(), before + 5);
    Object::Destroy(object);
    EXPECT_EQ(LiveCount(), before + 5);
    StepFrames(1);
    EXPECT_EQ(LiveCount(), before);
}

// Held until the process exits, like a registry of templates: its objects are released during static destruction,
// after function-local statics such as the object table would have been destroyed.
std::unique_ptr<GameObject> heldUntilExit;

TEST_F(ObjectLifetimeTest, ObjectsReleasedDuringStaticDestructionAreSafe) {
    heldUntilExit = GameObject::CreateTemplate("held until exit");
    heldUntilExit->AddComponent<Unit>();
    // This only shows that the template is live now. Its release comes after the last test, so
    // trouble there would show in how the process exits and not in this test's result.
    EXPECT_TRUE(Platform::IsLive(heldUntilExit.get()));
}

}  // namespace
}  // namespace Orvane::Testing
