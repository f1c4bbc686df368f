/*
 * Plays scenes for a few frames, tears them down, and checks which hooks ran, how many engine
 * objects are still alive and which scene is active. Recorder components write "name.hook" lines
 * into a Journal, and Take hands over the lines gathered since the last call, so each phase can be
 * checked alone. LiveCount is read before anything is made, and later counts are compared with
 * that baseline. GameObject::Create takes no scene, so a Scene has to exist before the scene
 * objects are created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Recorder.h"
#include "platform/scene/Scene.h"
#include "platform/time/Scheduler.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::Ref;
using Platform::Scene;
using Platform::ObjectTable::LiveCount;
using Lines = std::vector<std::string>;

// Destroying a scene runs OnDisable on everything, then OnDestroy; hooks that reach other objects find them still
// there, and hooks that create, instantiate, activate or destroy during teardown neither crash nor bring anything to
// life.
TEST(SceneTeardownTest, HooksThatTouchOtherObjectsDuringTeardownAreSafe) {
    const size_t liveBefore = LiveCount();
    Journal journal;
    auto prefab = GameObject::CreateTemplate("prefab");
    prefab->AddComponent<Recorder>(&journal, "prefab");
    {
        auto scene = std::make_unique<Scene>();
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        GameObject* sleeping = GameObject::Create("sleeping");
        sleeping->SetActive(false);
        // The object is already inactive when its Recorder is added, so that component has not
        // been woken by the time teardown begins.
        sleeping->AddComponent<Recorder>(&journal, "sleeping");
        Recorder* secondRecorder = second->AddComponent<Recorder>(&journal, "second");
        Ref<Recorder> secondRef = secondRecorder;
        std::string seenInOnDestroy;
        first->AddComponent<Recorder>(&journal, "first")->action = [&](Recorder&, std::string_view hook) {
            if (hook == "OnDisable") sleeping->SetActive(true);
            if (hook != "OnDestroy") return;
            if (secondRef) seenInOnDestroy = secondRef->name();
            GameObject::Create("late")->AddComponent<Recorder>(&journal, "late");
            Platform::Instantiate(*prefab);
            Object::Destroy(second);
        };
        scene->Step(1.0f / 60.0f);
        // Drops the start-up and Update lines so that the next Take holds teardown lines alone.
        journal.Take();

        // The reset is explicit because the hook writes to seenInOnDestroy, declared after scene.
        // Left to the end of the block, the string would be destroyed before the scene and the
        // hook would write to a dead object.
        scene.reset();
        EXPECT_EQ(seenInOnDestroy, "second");
        // No line starts with "sleeping", "late" or "prefab": objects activated or made during
        // teardown get no hooks. The extra Destroy of second does not give it a second OnDestroy
        // either.
        EXPECT_EQ(journal.Take(),
                  (Lines{"first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy"}));
        EXPECT_EQ(Scene::Active(), nullptr);
    }
    // What remains is the template, which is owned outside the scene: its components plus one for
    // the GameObject itself.
    EXPECT_EQ(LiveCount(), liveBefore + prefab->components().size() + 1);
}

TEST(SceneTeardownTest, AScenePlayedAndTornDownManyTimesLeavesNothingBehind) {
    const size_t liveBefore = LiveCount();
    Journal journal;
    auto prefab = GameObject::CreateTemplate("unit");
    prefab->SetActive(false);
    GameObject* body = GameObject::Create("body", prefab->transform());
    body->AddComponent<Recorder>(&journal, "unit");
    // Measured as a difference, so the test need not know how many objects a template with one
    // child consists of.
    const size_t templateObjects = LiveCount() - liveBefore;

    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE(round);
        auto scene = std::make_unique<Scene>();
        GameObject* arena = GameObject::Create("arena");
        std::vector<Ref<GameObject>> units;
        for (int i = 0; i < 4; ++i) {
            GameObject* unit = Platform::Instantiate(*prefab, arena->transform());
            unit->SetActive(true);
            units.emplace_back(unit);
        }
        // The Recorder sits on the child "body", not on the unit itself, hence the search through
        // children.
        Recorder* first = units[0]->GetComponentInChildren<Recorder>();
        // 0.05 seconds is three frames of 1/60, so the six frames below leave room for the timer
        // and for the destruction at the end of its frame. The timer belongs to unit 0, so
        // destroying unit 1 does not affect its owner.
        Platform::Scheduler::For(*first)->After(*first, 0.05f, [&units] { Object::Destroy(units[1].Get()); });
        // This routine asks for another end of frame at each step and so is still pending when the
        // scene goes away.
        Platform::Scheduler::For(*first)->StartRoutine(*first, [] { return Platform::Wait::EndOfFrame(); });
        for (int frame = 0; frame < 6; ++frame) scene->Step(1.0f / 60.0f);
        EXPECT_FALSE(units[1]);
        EXPECT_EQ(scene->FindObjectsOfType<Recorder>().size(), 3u);
        scene.reset();
        EXPECT_FALSE(units[0]);
        EXPECT_EQ(LiveCount(), liveBefore + templateObjects);
        const Lines lines = journal.Take();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "unit.Awake"), 4);
        // One OnDestroy comes from the timer's Destroy, the other three from the teardown.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "unit.OnDestroy"), 4);
    }
}

TEST(SceneTeardownTest, ActiveSceneAfterTeardown) {
    auto older = std::make_unique<Scene>();
    {
        Scene newer;
        EXPECT_EQ(Scene::Active(), &newer);
    }
    EXPECT_EQ(Scene::Active(), nullptr) << "the active scene went away: none is active";

    older->MakeActive();
    {
        Scene other;
        // Constructing other made it the active scene; handing the role back means that other is
        // inactive when it is destroyed.
        older->MakeActive();
    }
    EXPECT_EQ(Scene::Active(), older.get()) << "a scene that was not active leaves the active one alone";
    older.reset();
    EXPECT_EQ(Scene::Active(), nullptr);
}

}  // namespace
}  // namespace Orvane::Testing
