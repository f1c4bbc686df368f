/*
 * Checks what Instantiate makes of a template or a scene object: a separate hierarchy with the
 * same field values, in which references to objects inside the original lead to their counterparts
 * in the copy. The component types at the top hold references in different shapes, to show that
 * each is redirected. Recorders write their lifecycle hooks to the fixture's journal, and since
 * the copied recorder writes to the same one, a test empties it with Take before or between the
 * steps it compares. Awake and OnEnable run inside Instantiate for active copies, while Start
 * waits for the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Recorder.h"
#include "platform/events/Event.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Platform::Object;
using Platform::Quaternion;
using Platform::Ref;
using Platform::Vector3;
using Lines = std::vector<std::string>;

struct Stats : Platform::Component {
    int hp = 10;
    std::string label = "base";
    std::vector<int> levels;
};

// References of every shape a component may hold.
struct Links : Platform::Component {
    // A reference nested in a plain struct, which is not a component itself and so gives no hook
    // of its own for redirecting.
    struct Weighted {
        Ref<Links> links;
        int weight = 0;
    };
    Ref<GameObject> target;
    Ref<Stats> stats;
    std::vector<Ref<Stats>> many;
    Weighted weighted;
    Platform::Event<int> onHit;
    int received = 0;
    void Receive(int amount) { received += amount; }
};

// A copy constructor written by hand, taking the raw pointer out of the original's reference.
struct Handwritten : Platform::Component {
    Handwritten() = default;
    // The new reference is built from a raw pointer, not copied from another Ref. A test expects
    // it to lead into the copy all the same, so redirecting cannot depend on the copy constructor
    // of Ref alone. The base must be given other too, or the component would start from default
    // base state.
    Handwritten(const Handwritten& other) : Platform::Component(other), stats(other.stats.Get()) {}
    Ref<Stats> stats;
};

class InstantiateTest : public SceneFixture {
protected:
    Journal journal;
};

TEST_F(InstantiateTest, CopiesTheWholeHierarchyWithFieldValues) {
    auto prefab = GameObject::CreateTemplate("hero");
    prefab->SetTag("Player");
    Stats* stats = prefab->AddComponent<Stats>();
    stats->hp = 42;
    stats->label = "knight";
    stats->levels = {1, 2, 3};
    GameObject* arm = GameObject::Create("arm", prefab->transform());
    arm->transform()->SetLocalPosition({1, 2, 3});
    // A disabled component on an active object, while the next child is an inactive object; the
    // two flags are separate and both have to survive copying.
    arm->AddComponent<Stats>()->SetEnabled(false);
    GameObject* hidden = GameObject::Create("hidden", arm->transform());
    hidden->SetActive(false);

    GameObject* copy = Platform::Instantiate(*prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "hero(Clone)");
    EXPECT_EQ(copy->tag(), "Player");
    // The copy has no parent and so belongs to the scene, although it came from a template.
    EXPECT_FALSE(copy->IsTemplate());
    const Stats* copied = copy->GetComponent<Stats>();
    ASSERT_NE(copied, stats);
    EXPECT_EQ(copied->hp, 42);
    EXPECT_EQ(copied->label, "knight");
    EXPECT_EQ(copied->levels, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(copy->transform()->childCount(), 1);
    GameObject* copiedArm = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(copiedArm->name(), "arm");
    EXPECT_EQ(copiedArm->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_FALSE(copiedArm->GetComponent<Stats>()->enabled());
    ASSERT_NE(copy->transform()->Find("arm/hidden"), nullptr);
    // Find reaches the inactive child too, so its own flag can be read here.
    EXPECT_FALSE(copy->transform()->Find("arm/hidden")->gameObject()->activeSelf());
    EXPECT_TRUE(copiedArm->activeInHierarchy());

    // Changing the copy's vector must leave the template's three entries alone; shared storage
    // would show up as a size of 4.
    copy->GetComponent<Stats>()->levels.push_back(4);
    EXPECT_EQ(stats->levels.size(), 3u) << "the copy owns its own values";
}

TEST_F(InstantiateTest, ReferencesInsideTheCopyPointAtTheCopyAndOthersStayPut) {
    GameObject* outside = Create("outside");
    Stats* outsideStats = outside->AddComponent<Stats>();
    // Stands outside the hierarchy being copied but refers into it; instantiating must not
    // redirect this one.
    Links* watcher = outside->AddComponent<Links>();

    auto prefab = GameObject::CreateTemplate("unit");
    Links* rootLinks = prefab->AddComponent<Links>();
    GameObject* a = GameObject::Create("a", prefab->transform());
    Stats* aStats = a->AddComponent<Stats>();
    Links* aLinks = a->AddComponent<Links>();
    GameObject* b = GameObject::Create("b", prefab->transform());
    Stats* bStats = b->AddComponent<Stats>();
    Handwritten* handwritten = b->AddComponent<Handwritten>();

    // The links cover the directions that matter: from the root down to a child, out of the
    // hierarchy, from a child back up to the root, and between the siblings a and b. The vector
    // mixes inside and outside targets, so each element has to be decided on its own.
    rootLinks->target = a;
    rootLinks->stats = outsideStats;
    rootLinks->many = {aStats, bStats, outsideStats};
    rootLinks->weighted = {aLinks, 7};
    aLinks->target = prefab.get();
    handwritten->stats = aStats;
    watcher->stats = aStats;
    // The reference is captured by value inside a lambda, where no field of the component shows
    // it. It still has to be redirected when the event is copied.
    rootLinks->onHit.Add([stats = Ref<Stats>(aStats)](int amount) { stats->hp -= amount; });
    // A listener given as object and method, the second form in which an event holds a target.
    rootLinks->onHit.Add(aLinks, &Links::Receive);

    GameObject* copy = Platform::Instantiate(*prefab);
    Links* copyLinks = copy->GetComponent<Links>();
    GameObject* copyA = copy->transform()->Find("a")->gameObject();
    Stats* copyAStats = copyA->GetComponent<Stats>();
    Links* copyALinks = copyA->GetComponent<Links>();
    Stats* copyBStats = copy->transform()->Find("b")->gameObject()->GetComponent<Stats>();

    EXPECT_EQ(copyLinks->target, copyA);
    // The target lies outside the hierarchy and has no counterpart, so the copy shares it with the
    // template.
    EXPECT_EQ(copyLinks->stats, outsideStats);
    ASSERT_EQ(copyLinks->many.size(), 3u);
    EXPECT_EQ(copyLinks->many[0], copyAStats);
    EXPECT_EQ(copyLinks->many[1], copyBStats);
    EXPECT_EQ(copyLinks->many[2], outsideStats);
    EXPECT_EQ(copyLinks->weighted.links, copyALinks);
    EXPECT_EQ(copyLinks->weighted.weight, 7);
    // A reference to the template's root becomes one to the root of the copy.
    EXPECT_EQ(copyALinks->target, copy);
    EXPECT_EQ(copy->transform()->Find("b")->gameObject()->GetComponent<Handwritten>()->stats, copyAStats);

    // The template and the scene object outside keep their references.
    EXPECT_EQ(rootLinks->target, a);
    EXPECT_EQ(aLinks->target, prefab.get());
    EXPECT_EQ(watcher->stats, aStats);

    // Listeners copied with the event act on the copy.
    copyLinks->onHit.Raise(3);
    // Both listeners ran on the copy: hp went from 10 to 10 - 3 = 7, and the method received 3.
    // The template's objects below are unchanged, which shows that no listener still points back.
    EXPECT_EQ(copyAStats->hp, 7);
    EXPECT_EQ(copyALinks->received, 3);
    EXPECT_EQ(aStats->hp, 10);
    EXPECT_EQ(aLinks->received, 0);
    rootLinks->onHit.Raise(1);
    // The other way round, the template's event reaches just the template: 10 - 1 = 9, with the
    // copy not involved.
    EXPECT_EQ(aStats->hp, 9);
    EXPECT_EQ(aLinks->received, 1);
    // Remove finds the listener by the redirected target, so code holding the copy can unsubscribe
    // in the usual way.
    EXPECT_TRUE(copyLinks->onHit.Remove(copyALinks, &Links::Receive));
}

TEST_F(InstantiateTest, CreationHooksRunBeforeInstantiateReturnsAndStartAfter) {
    auto prefab = GameObject::CreateTemplate("die");
    prefab->AddComponent<Recorder>(&journal, "die");
    GameObject::Create("face", prefab->transform())->AddComponent<Recorder>(&journal, "face");
    std::string ownerSeenInStart;

    GameObject* copy = Platform::Instantiate(*prefab);
    // Each object gets Awake and directly after it OnEnable, the parent before its child. All of
    // it has happened by the time Instantiate returns, so a caller cannot configure the copy ahead
    // of Awake.
    EXPECT_EQ(journal.Take(), (Lines{"die.Awake", "die.OnEnable", "face.Awake", "face.OnEnable"}));
    copy->SetName("owned by player");  // what code right after Instantiate does, before the first start
    // Has to be set before the frame runs, as Start is called there. The lambda holds a local by
    // reference, which is fine while the test body is still running.
    copy->GetComponent<Recorder>()->action = [&](Recorder& self, std::string_view hook) {
        if (hook == "Start") ownerSeenInStart = self.gameObject()->name();
    };
    StepFrames(1);
    EXPECT_EQ(journal.Of("Start"), (Lines{"die.Start", "face.Start"}));
    EXPECT_EQ(ownerSeenInStart, "owned by player");
}

TEST_F(InstantiateTest, ChangingATemplateChangesLaterCopiesOnly) {
    auto prefab = GameObject::CreateTemplate("die");
    prefab->AddComponent<Stats>()->hp = 6;
    GameObject* before = Platform::Instantiate(*prefab);

    prefab->GetComponent<Stats>()->hp = 12;
    GameObject::Create("evolution", prefab->transform())->AddComponent<Stats>()->label = "evolved";
    GameObject* after = Platform::Instantiate(*prefab);

    // The first copy keeps the 6 it was made with and gains no child; a copy has no lasting tie to
    // its template.
    EXPECT_EQ(before->GetComponent<Stats>()->hp, 6);
    EXPECT_EQ(before->transform()->childCount(), 0);
    EXPECT_EQ(after->GetComponent<Stats>()->hp, 12);
    ASSERT_NE(after->GetComponentInChildren<Stats>(true), nullptr);
    EXPECT_EQ(after->transform()->Find("evolution")->gameObject()->GetComponent<Stats>()->label, "evolved");
}

// What comes out active is what is active itself: a copy goes where it is put, whatever the original's parents were.
TEST_F(InstantiateTest, InactiveOriginalsGiveInactiveCopies) {
    struct Case {
        const char* name;
        // Originals are built lazily, one per case, so that the hooks of one case do not mix with
        // those of the next.
        std::function<GameObject*()> makeOriginal;  // the original holds a Recorder "r" and a child "c"
        bool copyActive;
        Lines hooksOnInstantiate;
    };
    auto build = [this](GameObject* object) {
        object->AddComponent<Recorder>(&journal, "r");
        GameObject::Create("child", object->transform())->AddComponent<Recorder>(&journal, "c");
        return object;
    };
    // Owns the templates beyond the lambda that creates them, which returns just a raw pointer.
    std::vector<std::unique_ptr<GameObject>> templates;
    const std::vector<Case> cases = {
        {"inactive template",
         [&] {
             templates.push_back(GameObject::CreateTemplate("t"));
             templates.back()->SetActive(false);
             return build(templates.back().get());
         },
         false,
         {}},
        {"inactive scene object",
         [&] {
             GameObject* object = build(Create("o"));
             object->SetActive(false);
             return object;
         },
         false,
         {}},
        {"scene object below an inactive parent",
         [&] {
             GameObject* parent = Create("p");
             parent->SetActive(false);
             // The original is active itself but not in the hierarchy. Its copy is made without a
             // parent, so nothing holds it back and its hooks run at once.
             return build(Create("o", parent->transform()));
         },
         true,
         {"r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}},
        {"scene object with an inactive child",
         [&] {
             GameObject* object = build(Create("o"));
             // The copied child is inactive as well, so its recorder stays silent while the one on
             // the root runs.
             object->transform()->GetChild(0)->gameObject()->SetActive(false);
             return object;
         },
         true,
         {"r.Awake", "r.OnEnable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* original = c.makeOriginal();
        const bool originalActiveSelf = original->activeSelf();
        // Building a scene object already runs hooks; they are dropped here so that the next Take
        // holds only those of the copy.
        journal.Take();
        GameObject* copy = Platform::Instantiate(*original);
        EXPECT_EQ(copy->activeInHierarchy(), c.copyActive);
        EXPECT_EQ(copy->activeSelf(), originalActiveSelf);
        EXPECT_EQ(journal.Take(), c.hooksOnInstantiate);
        if (!c.copyActive) {
            copy->SetActive(true);
            // The hooks were postponed, not lost: the first activation runs Awake and OnEnable in
            // the order a fresh active copy would have.
            EXPECT_EQ(journal.Take(), (Lines{"r.Awake", "r.OnEnable", "c.Awake", "c.OnEnable"}));
        }
    }
}

TEST_F(InstantiateTest, PlacementOfTheCopy) {
    GameObject* holder = Create("holder");
    holder->transform()->SetPosition({10, 0, 0});
    // The turn makes the original's local offset (0, 0, 2) point elsewhere in the world, so a copy
    // that mixes up local and world placement ends at a visibly different point.
    holder->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* original = Create("original", holder->transform());
    original->transform()->SetLocalPosition({0, 0, 2});
    const Vector3 originalWorld = original->transform()->position();
    GameObject* parent = Create("parent");
    parent->transform()->SetPosition({0, 5, 0});

    struct Case {
        const char* name;
        GameObject* copy;
        Vector3 expectedWorld;
    };
    // The copies are made while this table is built, with the original and the parent already in
    // place. In the second case the local offset is kept, so the world position is (0, 5, 0) + (0,
    // 0, 2) = (0, 5, 2).
    const Case cases[] = {
        {"no parent: where the original stands", Platform::Instantiate(*original), originalWorld},
        {"under a parent: same local placement", Platform::Instantiate(*original, parent->transform()),
         Vector3{0, 5, 2}},
        {"under a parent, world placement kept", Platform::Instantiate(*original, parent->transform(), true),
         originalWorld},
        {"explicit world placement",
         Platform::Instantiate(*original, Vector3{1, 1, 1}, Quaternion::identity(), parent->transform()),
         Vector3{1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 world = c.copy->transform()->position();
        EXPECT_NEAR(world.x, c.expectedWorld.x, 1e-4f);
        EXPECT_NEAR(world.y, c.expectedWorld.y, 1e-4f);
        EXPECT_NEAR(world.z, c.expectedWorld.z, 1e-4f);
    }
    // Refers to the first case by index, so the copy without a parent has to stay first in the
    // table. It must keep the world rotation it had from the holder.
    EXPECT_NEAR(Quaternion::Angle(cases[0].copy->transform()->rotation(), original->transform()->rotation()), 0, 1e-3f);
}

TEST_F(InstantiateTest, InstantiatingAComponentReturnsItsCounterpartInTheCopy) {
    GameObject* original = Create("o");
    original->AddComponent<Stats>()->hp = 1;
    // Two components of the same type on one object: finding the counterpart by type alone would
    // return the first, with hp 1 instead of 2.
    Stats* second = original->AddComponent<Stats>();
    second->hp = 2;
    Stats* copy = Platform::Instantiate(*second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->hp, 2);
    // The whole object is copied along with the component, not just the component added to the
    // original.
    EXPECT_NE(copy->gameObject(), original);
}

TEST_F(InstantiateTest, CopyUnderATemplateStaysATemplate) {
    auto board = GameObject::CreateTemplate("board");
    auto piece = GameObject::CreateTemplate("piece");
    piece->AddComponent<Recorder>(&journal, "piece");
    GameObject* placed = Platform::Instantiate(*piece, board->transform());
    // Being under a template decides it: the copy becomes part of the board's template, so its
    // hooks do not run yet.
    EXPECT_TRUE(placed->IsTemplate());
    EXPECT_TRUE(journal.Take().empty());

    GameObject* inScene = Platform::Instantiate(*board);
    // The nested piece comes alive only when the board is copied into the scene.
    EXPECT_EQ(journal.Take(), (Lines{"piece.Awake", "piece.OnEnable"}));
    // The suffix dates from placing the piece on the board. Copying the board leaves the names of
    // children alone, so it is not added a second time.
    EXPECT_EQ(inScene->transform()->GetChild(0)->gameObject()->name(), "piece(Clone)");
}

}  // namespace
}  // namespace Orvane::Testing
