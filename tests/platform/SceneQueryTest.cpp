/*
 * Checks which components the type queries return, and in what order, for the whole scene, for an
 * object's children and for its parents. A small fixed hierarchy carries numbered markers, so
 * results can be compared as lists of ids. The tests run the queries with and without inactive
 * objects, reorder the scene to see the results follow, and search a template that lies outside
 * the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;

// The ids used here start at 1, because IdOf reports a missing marker as 0.
struct Marker : Platform::Component {
    explicit Marker(int id_) : id(id_) {}
    int id;
};
// Derives from Marker, so a query for Marker also returns these, while a query for Special skips
// plain markers.
struct Special : Marker {
    using Marker::Marker;
};

template <class T>
std::vector<int> Ids(const std::vector<T*>& found) {
    std::vector<int> ids;
    for (const T* marker : found) ids.push_back(marker->id);
    return ids;
}

// Turns a null query result into 0, so that "nothing found" fits the same table as the ids.
int IdOf(const Marker* marker) { return marker != nullptr ? marker->id : 0; }

// r1(1)                 active
//   x(2)  inactive        z(3) below it
//   y(4, special 5)
// r2(6)  inactive        w(7) below it
// r3(8)
class SceneQueryTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        r1 = Create("r1");
        r1->AddComponent<Marker>(1);
        x = Create("x", r1->transform());
        x->AddComponent<Marker>(2);
        z = Create("z", x->transform());
        z->AddComponent<Marker>(3);
        y = Create("y", r1->transform());
        y->AddComponent<Marker>(4);
        y->AddComponent<Special>(5);
        r2 = Create("r2");
        r2->AddComponent<Marker>(6);
        Create("w", r2->transform())->AddComponent<Marker>(7);
        r3 = Create("r3");
        r3->AddComponent<Marker>(8);
        // Deactivating x also hides z, and r2 hides w, although z and w stay active themselves.
        // Ids 2, 3, 6 and 7 thus drop out of active-only queries.
        x->SetActive(false);
        r2->SetActive(false);
    }
    GameObject *r1, *x, *z, *y, *r2, *r3;
};

TEST_F(SceneQueryTest, SceneWideQueriesFollowSceneOrder) {
    EXPECT_EQ(Ids(scene->FindObjectsOfType<Marker>()), (std::vector<int>{1, 4, 5, 8}));
    EXPECT_EQ(Ids(scene->FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(IdOf(scene->FindObjectOfType<Special>()), 5);

    r3->transform()->SetAsFirstSibling();
    y->transform()->SetSiblingIndex(0);
    // With r3 first among the roots, 8 leads. Under r1, y now precedes x, so 4 and 5 come before 2
    // and 3; r2 and its child still close the list.
    EXPECT_EQ(Ids(scene->FindObjectsOfType<Marker>(true)), (std::vector<int>{8, 1, 4, 5, 2, 3, 6, 7}));
}

TEST_F(SceneQueryTest, HierarchyQueriesSkipInactiveObjectsUnlessAsked) {
    struct Case {
        const char* query;
        const Marker* activeOnly;
        int expected;
        const Marker* includingInactive;
        int expectedIncludingInactive;
    };
    // The queries run while this table is built. An upward search from z skips the inactive z and
    // x and reaches r1, giving 1; with inactive objects included it stops at z itself, giving 3.
    const Case cases[] = {
        {"r1 in children, itself first", r1->GetComponentInChildren<Marker>(), 1,
         r1->GetComponentInChildren<Marker>(true), 1},
        {"special below r1", r1->GetComponentInChildren<Special>(), 5, r1->GetComponentInChildren<Special>(true), 5},
        {"inactive x in children", x->GetComponentInChildren<Marker>(), 0, x->GetComponentInChildren<Marker>(true), 2},
        {"inactive z in parents", z->GetComponentInParent<Marker>(), 1, z->GetComponentInParent<Marker>(true), 3},
        {"special on y in parents", y->GetComponentInParent<Special>(), 5, y->GetComponentInParent<Special>(true), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        EXPECT_EQ(IdOf(c.activeOnly), c.expected);
        EXPECT_EQ(IdOf(c.includingInactive), c.expectedIncludingInactive);
    }
    EXPECT_EQ(Ids(r1->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Ids(r1->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(y->GetComponents<Marker>()), (std::vector<int>{4, 5}));
    // The path is relative to r1, and the lookup finds z even though it is inactive in the
    // hierarchy.
    EXPECT_EQ(r1->transform()->Find("x/z"), z->transform());
    EXPECT_EQ(r1->transform()->Find("x/nothing"), nullptr);
}

// A template is usually kept inactive; its own flags do not hide its components from queries.
TEST_F(SceneQueryTest, TemplatesAreSearchableWhileInactive) {
    auto prefab = GameObject::CreateTemplate("prefab");
    prefab->SetActive(false);
    GameObject* part = GameObject::Create("part", prefab->transform());
    part->AddComponent<Special>(9);
    part->SetActive(false);
    // Both the template and its part are switched off, yet the query finds the component without
    // asking for inactive ones.
    EXPECT_EQ(IdOf(prefab->GetComponentInChildren<Marker>()), 9);
    EXPECT_EQ(Ids(prefab->GetComponentsInChildren<Marker>()), (std::vector<int>{9}));
    EXPECT_EQ(IdOf(part->GetComponentInParent<Special>()), 9);
    // The single match is the Special on y, with id 5.
    EXPECT_TRUE(scene->FindObjectsOfType<Special>(true).size() == 1) << "templates are not part of the scene";
}

}  // namespace
}  // namespace Orvane::Testing
