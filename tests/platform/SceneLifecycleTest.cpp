/*
 * Pins down when components get their lifecycle hooks and in what order: on creation, activation,
 * reparenting, frame steps, destruction, pause and quit. The tests attach recorders to objects,
 * change the scene, step frames and compare the lines gathered in a shared journal with the
 * expected sequence. Taking the journal also empties it, so each comparison covers what happened
 * since the last take, while filtering it by hook leaves it intact. Some recorders carry an action
 * that changes the scene from inside a hook, which tests changes made while the scene is in the
 * middle of a pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Recorder.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::Ref;
using Lines = std::vector<std::string>;

class SceneLifecycleTest : public SceneFixture {
protected:
    // Adds a recorder that writes "name.Hook" lines to the shared journal. The order is its
    // execution order, where lower runs first. The returned pointer lets a test set an action on
    // it in the same statement.
    Recorder* Record(GameObject* object, const std::string& name, int order = 0) {
        return object->AddComponent<Recorder>(&journal, name, order);
    }
    Journal journal;
};

TEST_F(SceneLifecycleTest, HooksRunInLifecycleOrderAcrossFrames) {
    // Fixed updates are left out of the journal unless asked for; tests that step several frames
    // without this expect no FixedUpdate lines.
    journal.recordFixedUpdate = true;
    GameObject* object = Create("a");
    Record(object, "a");
    // The object is already active, so both hooks run inside AddComponent, before any frame is
    // stepped. Start waits for the first frame.
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable"}));

    StepFrames(1);  // 1/60 s is less than one fixed step
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
    // Two frames add up to 2/60 s, which now covers one fixed step, and it runs ahead of Update.
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    Object::Destroy(object);
    // Destroy only leaves a request here; the object still gets a full frame of hooks, and
    // OnDisable and OnDestroy follow at the end of it.
    EXPECT_TRUE(journal.lines.empty());
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

// An object that is not active in the hierarchy defers the creation hooks of its components until it becomes
// active; a disabled component still gets its creation hook but no OnEnable and no Start until it is enabled.
TEST_F(SceneLifecycleTest, CreationHooksWaitForActivationAndDisabledComponentsStillAwake) {
    struct Case {
        const char* name;
        bool parentInactive;  // else the object itself is inactive
        bool componentEnabled;
    };
    const Case cases[] = {
        {"self inactive, enabled", false, true},
        {"self inactive, disabled", false, false},
        {"parent inactive, enabled", true, true},
        {"parent inactive, disabled", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Create("parent");
        if (c.parentInactive) parent->SetActive(false);
        GameObject* object = Create("x", parent->transform());
        if (!c.parentInactive) object->SetActive(false);
        Recorder* recorder = Record(object, "x");
        // Neither adding the component nor changing its enabled state runs a hook while the object
        // is inactive, and stepping frames does not either, so the journal stays empty up to the
        // activation.
        recorder->SetEnabled(c.componentEnabled);
        StepFrames(2);
        EXPECT_TRUE(journal.Take().empty());

        (c.parentInactive ? parent : object)->SetActive(true);
        const Lines onActivation = c.componentEnabled ? Lines{"x.Awake", "x.OnEnable"} : Lines{"x.Awake"};
        EXPECT_EQ(journal.Take(), onActivation);
        StepFrames(1);
        const Lines firstFrame = c.componentEnabled ? Lines{"x.Start", "x.Update", "x.LateUpdate"} : Lines{};
        EXPECT_EQ(journal.Take(), firstFrame);

        // For a component that is already enabled this changes nothing, so neither OnEnable nor
        // Start appears again. For a disabled one it runs the OnEnable and the Start that were
        // held back.
        recorder->SetEnabled(true);
        StepFrames(1);
        const Lines afterEnable = c.componentEnabled ? Lines{"x.Update", "x.LateUpdate"}
                                                     : Lines{"x.OnEnable", "x.Start", "x.Update", "x.LateUpdate"};
        EXPECT_EQ(journal.Take(), afterEnable);
        // Clears the scene and the journal, so that the next case does not see hooks from this
        // one.
        Object::Destroy(parent);
        StepFrames(1);
        journal.Take();
    }
}

TEST_F(SceneLifecycleTest, StartRunsOnceAndOnlyWhileEnabledAndActive) {
    GameObject* object = Create("a");
    Recorder* recorder = Record(object, "a");
    recorder->SetEnabled(false);
    object->SetActive(false);
    recorder->SetEnabled(true);  // enabled while inactive: still no Start
    StepFrames(3);
    // The first two lines come from adding the component to an active object, the third from
    // disabling it. Deactivating the object afterwards adds nothing, because the component was
    // already disabled, and enabling it there adds nothing either.
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable", "a.OnDisable"}));

    object->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    recorder->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnDisable"}));
    recorder->SetEnabled(true);
    StepFrames(1);
    // Start has already run once, so enabling the component again resumes Update without another
    // Start.
    EXPECT_EQ(journal.Of("Start"), Lines{});
    EXPECT_EQ(journal.Of("Update"), (Lines{"a.Update"}));
}

// Lower execution order first (-20, -1, 0), then scene order: roots in order, each depth-first. This holds for first
// starts too, even though the objects were created in another order.
TEST_F(SceneLifecycleTest, ExecutionOrderThenSceneOrderForStartsAndFrameHooks) {
    GameObject* c = Create("c");
    Record(c, "c0");
    GameObject* a = Create("a");
    Record(a, "a0");
    Record(a, "a-1", -1);
    GameObject* ac = Create("ac", a->transform());
    Record(ac, "ac-20", -20);
    Record(ac, "ac0");
    GameObject* b = Create("b");
    Record(b, "b-1", -1);
    a->transform()->SetSiblingIndex(0);  // scene order: a (a0, a-1), ac (ac-20, ac0), c, b
    journal.Take();

    journal.recordFixedUpdate = true;
    StepFrames(2);  // the second frame has one fixed step
    // Order -20 gives ac-20. Order -1 gives a-1 before b-1, since a comes before b in the scene.
    // Order 0 gives a0, then ac0 from its child, then c0. Execution order therefore wins over the
    // hierarchy: the child's ac-20 runs before both components of its parent.
    const Lines order = {"ac-20", "a-1", "b-1", "a0", "ac0", "c0"};
    // Builds the expected lines by adding the hook name to each component name, repeating the
    // whole sequence once per frame rather than each name in turn.
    auto with = [](const Lines& names, const std::string& hook, int times = 1) {
        Lines result;
        for (int i = 0; i < times; ++i)
            for (const std::string& name : names) result.push_back(name + "." + hook);
        return result;
    };
    EXPECT_EQ(journal.Of("Start"), with(order, "Start"));
    EXPECT_EQ(journal.Of("FixedUpdate"), with(order, "FixedUpdate"));
    EXPECT_EQ(journal.Of("LateUpdate"), with(order, "LateUpdate", 2));

    journal.Take();
    // Moving c to the front changes only the ties: c0 now leads the components of order 0 but
    // still runs after those of order -20 and -1.
    c->transform()->SetAsFirstSibling();
    StepFrames(1);
    EXPECT_EQ(journal.Of("Update"), with({"ac-20", "a-1", "b-1", "c0", "a0", "ac0"}, "Update"));
}

TEST_F(SceneLifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    GameObject* killer = Create("killer");
    GameObject* victim = Create("victim");
    GameObject* child = Create("child", victim->transform());
    GameObject* grandchild = Create("grandchild", child->transform());
    Record(victim, "v");
    Record(child, "c");
    Record(grandchild, "g");
    // Order -1 makes the killer run before the victims, so in the frame of the request their own
    // Update and LateUpdate come after it.
    Recorder* k = Record(killer, "k", -1);
    int updates = 0;
    k->action = [victim, &updates](Recorder&, std::string_view hook) {
        // The first Update belongs to the warm-up frame stepped below; the request is made in the
        // second, whose lines are the ones examined.
        if (hook == "Update" && ++updates == 2) Object::Destroy(victim);
    };
    // A Ref tests false once its target has been destroyed, so it can be checked after the frame,
    // when the raw pointers must no longer be used.
    Ref<GameObject> victimRef = victim;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    bool stillLiveInLateUpdate = false;
    // Looks at the victims between the request and its effect: the object is still live, and the
    // request made on the victim also shows on its component and on the grandchild two levels
    // down.
    victim->GetComponent<Recorder>()->action = [&](Recorder& self, std::string_view hook) {
        if (hook == "LateUpdate")
            stillLiveInLateUpdate =
                Platform::IsLive(self.gameObject()) && self.IsDestroyRequested() && grandchild->IsDestroyRequested();
    };
    StepFrames(1);
    journal.Take();

    StepFrames(1);
    EXPECT_TRUE(stillLiveInLateUpdate);
    const Lines lines = journal.Take();
    ASSERT_GE(lines.size(), 6u);
    // The victims were still called this frame (after the destroy request), then disabled parents first and
    // destroyed children first.
    const Lines tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail, (Lines{"v.OnDisable", "c.OnDisable", "g.OnDisable", "g.OnDestroy", "c.OnDestroy", "v.OnDestroy"}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "v.LateUpdate"), lines.end());
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(childRecorder);
    ASSERT_EQ(scene->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(scene->FindObjectsOfType<Recorder>()[0]->name(), "k");
}

TEST_F(SceneLifecycleTest, DestroyRequestedInsideOnDestroyHappensInTheSameFrame) {
    GameObject* first = Create("first");
    GameObject* second = Create("second");
    // The request for the second object arrives while the first is already being destroyed, so it
    // is taken up by the same end-of-frame work instead of waiting for another frame.
    Record(first, "f")->action = [second](Recorder&, std::string_view hook) {
        if (hook == "OnDestroy") Object::Destroy(second);
    };
    Record(second, "s");
    Ref<GameObject> secondRef = second;
    StepFrames(1);
    journal.Take();

    Object::Destroy(first);
    StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(journal.Of("OnDestroy"), (Lines{"f.OnDestroy", "s.OnDestroy"}));
    EXPECT_TRUE(scene->roots().empty());
}

TEST_F(SceneLifecycleTest, ComponentAndItsObjectBothDestroyedRunEachHookOnce) {
    // The component can be requested directly and through its object, in either order; the overlap
    // must not run its closing hooks twice.
    for (bool componentFirst : {true, false}) {
        SCOPED_TRACE(componentFirst ? "component first" : "object first");
        GameObject* object = Create("o");
        Recorder* one = Record(object, "one");
        Record(object, "two");
        StepFrames(1);
        journal.Take();
        if (componentFirst) Object::Destroy(one);
        Object::Destroy(object);
        if (!componentFirst) Object::Destroy(one);
        StepFrames(1);
        const Lines lines = journal.Take();
        // Counts lines instead of comparing the sequence, because the order of the two components'
        // hooks is not what this test fixes.
        for (const char* line : {"one.OnDisable", "one.OnDestroy", "two.OnDisable", "two.OnDestroy"})
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
        EXPECT_TRUE(scene->roots().empty());
    }
}

TEST_F(SceneLifecycleTest, DestroyingAComponentKeepsItsObject) {
    GameObject* object = Create("o");
    Recorder* doomed = Record(object, "doomed");
    Record(object, "kept");
    Ref<Recorder> doomedRef = doomed;
    StepFrames(1);
    journal.Take();

    Object::Destroy(doomed);
    // The request alone does not clear the reference; the component goes at the end of the next
    // frame, after its last Update and LateUpdate.
    EXPECT_TRUE(doomedRef);
    StepFrames(1);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(journal.Take(), (Lines{"doomed.Update", "kept.Update", "doomed.LateUpdate", "kept.LateUpdate",
                                     "doomed.OnDisable", "doomed.OnDestroy"}));
    ASSERT_NE(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Recorder>()->name(), "kept");
    EXPECT_EQ(object->components().size(), 2u);  // the Transform and "kept"
}

TEST_F(SceneLifecycleTest, ChildMovedOutOfADoomedParentSurvivesAndCanBeDestroyedLater) {
    GameObject* parent = Create("parent");
    GameObject* child = Create("child", parent->transform());
    Record(child, "c");
    Ref<GameObject> childRef = child;
    Object::Destroy(parent);
    // The request on the parent reaches the child and its component at once, without waiting for
    // the end of the frame.
    EXPECT_TRUE(child->IsDestroyRequested());
    EXPECT_TRUE(child->GetComponent<Recorder>()->IsDestroyRequested());

    // Leaving the doomed parent takes the request back from the child. The move must come before
    // the frame is stepped, since the child would otherwise be destroyed along with the parent.
    child->transform()->SetParent(nullptr);
    EXPECT_FALSE(child->IsDestroyRequested());
    StepFrames(1);
    ASSERT_TRUE(childRef);
    EXPECT_TRUE(journal.Of("OnDestroy").empty());

    // The cancelled request leaves nothing behind that would block a new one, and the component
    // gets its OnDestroy exactly once.
    Object::Destroy(child);
    StepFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(journal.Of("OnDestroy"), (Lines{"c.OnDestroy"}));
}

TEST_F(SceneLifecycleTest, SetActiveUnderAnInactiveParentOnlyRecordsTheFlag) {
    struct Case {
        const char* name;
        std::function<void(GameObject* parent, GameObject* child)> act;
        Lines expected;
        bool childActiveInHierarchy;
    };
    const std::vector<Case> cases = {
        {"toggle under inactive parent",
         [](GameObject*, GameObject* child) {
             child->SetActive(false);
             child->SetActive(true);
         },
         {},
         false},
        {"parent activated",
         [](GameObject* parent, GameObject*) { parent->SetActive(true); },
         {"c.Awake", "c.OnEnable"},
         true},
        {"child switched off first",
         [](GameObject* parent, GameObject* child) {
             child->SetActive(false);
             parent->SetActive(true);
         },
         {},
         false},
        {"child switched off, parent on, child on",
         [](GameObject* parent, GameObject* child) {
             child->SetActive(false);
             parent->SetActive(true);
             child->SetActive(true);
         },
         {"c.Awake", "c.OnEnable"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = Create("parent");
        parent->SetActive(false);
        GameObject* child = Create("child", parent->transform());
        Record(child, "c");
        // The recorder was added under an inactive parent and has not awoken, so the first change
        // that makes the child active in the hierarchy yields both Awake and OnEnable. If the
        // child's own flag is off, activating the parent yields nothing.
        c.act(parent, child);
        EXPECT_EQ(journal.Take(), c.expected);
        EXPECT_EQ(child->activeInHierarchy(), c.childActiveInHierarchy);
        Object::Destroy(parent);
        StepFrames(1);
        journal.Take();
    }
}

TEST_F(SceneLifecycleTest, SetParentBetweenActiveAndInactiveParentsRunsTheMatchingHooks) {
    GameObject* active = Create("active");
    GameObject* inactive = Create("inactive");
    inactive->SetActive(false);
    GameObject* mover = Create("mover", active->transform());
    Record(mover, "m");
    GameObject* sleeper = Create("sleeper", inactive->transform());
    Record(sleeper, "s");
    GameObject* off = Create("off", inactive->transform());
    off->SetActive(false);
    Record(off, "o");
    journal.Take();

    // Hooks run inside SetParent itself, so the journal can be read without stepping a frame.
    // Moving back gives OnEnable alone, because the component awoke when it was added.
    mover->transform()->SetParent(inactive->transform());
    EXPECT_EQ(journal.Take(), (Lines{"m.OnDisable"}));
    EXPECT_FALSE(mover->activeInHierarchy());
    mover->transform()->SetParent(active->transform());
    EXPECT_EQ(journal.Take(), (Lines{"m.OnEnable"}));

    sleeper->transform()->SetParent(nullptr);  // to the root: never awoken until now
    EXPECT_EQ(journal.Take(), (Lines{"s.Awake", "s.OnEnable"}));
    off->transform()->SetParent(active->transform());  // inactive itself: stays asleep
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_FALSE(off->activeInHierarchy());
}

TEST_F(SceneLifecycleTest, ActivationSurvivesHooksThatDeactivateOrDestroy) {
    // A parent's creation hook switches off a child that has not been activated yet: the child stays asleep.
    GameObject* parent = Create("parent");
    parent->SetActive(false);
    GameObject* first = Create("first", parent->transform());
    GameObject* second = Create("second", parent->transform());
    Record(parent, "p")->action = [second](Recorder&, std::string_view hook) {
        if (hook == "Awake") second->SetActive(false);
    };
    // By the time this runs, the parent's hook has already switched the second object off. The
    // request adds destruction on top of that, so the object must get through both without a
    // single hook.
    Record(first, "f")->action = [second](Recorder&, std::string_view hook) {
        if (hook == "Awake") Object::Destroy(second);
    };
    Record(second, "s");
    parent->SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"p.Awake", "p.OnEnable", "f.Awake", "f.OnEnable"}));
    EXPECT_FALSE(second->activeInHierarchy());
    // The object is still live at this point, because the request takes effect in the frame
    // stepped next.
    Ref<GameObject> secondRef = second;
    StepFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_TRUE(journal.Of("OnDestroy").empty());  // never awoken, so no destruction hook

    // A creation hook that deactivates its own object: the later components wait for the next activation.
    GameObject* object = Create("object");
    object->SetActive(false);
    Recorder* one = Record(object, "one");
    one->action = [](Recorder& self, std::string_view hook) {
        if (hook == "Awake") self.gameObject()->SetActive(false);
    };
    Record(object, "two");
    journal.Take();
    object->SetActive(true);
    // The deactivation inside Awake stops the rest of the activation: the same component gets no
    // OnEnable, and the one after it does not awake.
    EXPECT_EQ(journal.Take(), (Lines{"one.Awake"}));
    EXPECT_FALSE(object->activeInHierarchy());
    one->action = nullptr;
    object->SetActive(true);
    // The first component has awoken before and gets only the missing OnEnable; the second goes
    // through both hooks now.
    EXPECT_EQ(journal.Take(), (Lines{"one.OnEnable", "two.Awake", "two.OnEnable"}));
}

TEST_F(SceneLifecycleTest, OnDisableThatReactivatesItsObjectLeavesEveryComponentEnabled) {
    GameObject* object = Create("o");
    Recorder* one = Record(object, "one");
    Recorder* two = Record(object, "two");
    one->action = [](Recorder& self, std::string_view hook) {
        if (hook != "OnDisable") return;
        self.action = nullptr;
        self.gameObject()->SetActive(true);
    };
    journal.Take();

    object->SetActive(false);
    // The first component's hook switches the object on again before the second has been disabled.
    // The deactivation then stops, so the second component gets neither OnDisable nor OnEnable and
    // stays enabled throughout.
    EXPECT_EQ(journal.Take(), (Lines{"one.OnDisable", "one.OnEnable"}));
    EXPECT_TRUE(object->activeInHierarchy());
    EXPECT_TRUE(two->isActiveAndEnabled());

    // The action removed itself on its first use, so this deactivation runs to the end and reaches
    // both components.
    object->SetActive(false);
    EXPECT_EQ(journal.Take(), (Lines{"one.OnDisable", "two.OnDisable"}));
}

// Pausing reaches what is active; quitting reaches everything that came to life, inactive or not.
TEST_F(SceneLifecycleTest, ApplicationPauseAndQuitReachAwokenComponents) {
    Record(Create("active"), "active");
    GameObject* hidden = Create("hidden");
    Record(hidden, "hidden");
    // This component awoke on an active object before being hidden, so it still receives Quit. The
    // one below is added to an object that is already inactive and never awakes, so it receives
    // nothing, and neither does the template's.
    hidden->SetActive(false);
    GameObject* asleep = Create("asleep");
    asleep->SetActive(false);
    Record(asleep, "asleep");
    auto prefab = GameObject::CreateTemplate("prefab");
    prefab->AddComponent<Recorder>(&journal, "prefab");
    journal.Take();

    scene->SendApplicationPause(true);
    scene->SendApplicationPause(false);
    scene->SendApplicationQuit();
    EXPECT_EQ(journal.Take(), (Lines{"active.Pause", "active.Resume", "active.Quit", "hidden.Quit"}));
}

// Frame hooks are found for every way a component type can override them.
class PrivateUpdate : public Platform::Component {
public:
    int calls = 0;

private:
    void Update() override { ++calls; }
};
class FinalUpdate final : public Platform::Component {
public:
    int calls = 0;

private:
    void Update() override { ++calls; }
};
class BaseUpdate : public Platform::Component {
public:
    int calls = 0;

protected:
    void Update() override { ++calls; }
};
// Declares no Update of its own; the inherited override has to be found through the base class.
class InheritsUpdate : public BaseUpdate {};

TEST_F(SceneLifecycleTest, FrameHooksAreDispatchedForPrivateFinalAndInheritedOverrides) {
    GameObject* object = Create("o");
    auto* privateUpdate = object->AddComponent<PrivateUpdate>();
    auto* finalUpdate = object->AddComponent<FinalUpdate>();
    auto* inherited = object->AddComponent<InheritsUpdate>();
    StepFrames(3);
    EXPECT_EQ(privateUpdate->calls, 3);
    EXPECT_EQ(finalUpdate->calls, 3);
    EXPECT_EQ(inherited->calls, 3);
}

TEST_F(SceneLifecycleTest, ComponentsAddedDuringUpdateStartNextFrame) {
    GameObject* object = Create("o");
    Record(object, "spawner")->action = [this](Recorder& self, std::string_view hook) {
        // The count of two is the Transform plus the spawner, so the new component is added once:
        // from then on there are three and the condition fails.
        if (hook == "Update" && self.gameObject()->components().size() == 2) Record(self.gameObject(), "late");
    };
    StepFrames(1);
    // The new component awakes and is enabled at once, inside the spawner's Update, but gets no
    // Start, Update or LateUpdate for the rest of this frame.
    EXPECT_EQ(journal.Take(), (Lines{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                     "late.Awake", "late.OnEnable", "spawner.LateUpdate"}));
    StepFrames(1);
    EXPECT_EQ(journal.Of("Start"), (Lines{"late.Start"}));
    EXPECT_EQ(journal.Of("Update"), (Lines{"spawner.Update", "late.Update"}));
}

}  // namespace
}  // namespace Orvane::Testing
