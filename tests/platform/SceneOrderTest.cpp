#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Recorder.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::GameObject;
using Lines = std::vector<std::string>;

// The per-frame hooks and the scene-order numbers keep up with changes made after the scene has run: every frame the
// components run as a depth-first walk of the scene meets them, and the numbers grow along that walk.
class SceneOrderTest : public SceneFixture {
public:
    Platform::Scene& Scene() { return *scene; }
    void Frame() { StepFrames(1); }

    GameObject* Node(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = Create(name.c_str(), parent != nullptr ? parent->transform() : nullptr);
        object->AddComponent<Recorder>(&journal, name);
        return object;
    }

    void ExpectUpdatesInSceneOrder(const std::string& when) {
        Lines walk;
        std::vector<uint64_t> numbers;
        std::function<void(const GameObject&)> visit = [&](const GameObject& node) {
            numbers.push_back(node.sceneOrder());
            for (const auto& component : node.components())
                if (auto* recorder = dynamic_cast<Recorder*>(component.get())) walk.push_back(recorder->name() + ".Update");
            for (const auto& child : node.children()) visit(*child);
        };
        for (const auto& root : scene->roots()) visit(*root);
        journal.Take();
        StepFrames(1);
        EXPECT_EQ(journal.Of("Update"), walk) << when;
        for (size_t i = 1; i < numbers.size(); ++i) ASSERT_LT(numbers[i - 1], numbers[i]) << when << " at " << i;
    }

    Journal journal;
};

struct OrderCase {
    const char* name;
    // Changes the scene built by Build(); may step frames.
    std::function<void(SceneOrderTest&, std::vector<GameObject*>&)> change;
};

class SceneOrderCases : public SceneOrderTest, public ::testing::WithParamInterface<OrderCase> {};

// Roots r0 r1 r2; r0 has children a and b; b has child c.
TEST_P(SceneOrderCases, UpdatesFollowTheSceneAfterEachChange) {
    std::vector<GameObject*> nodes;
    nodes.push_back(Node("r0"));
    nodes.push_back(Node("r1"));
    nodes.push_back(Node("r2"));
    nodes.push_back(Node("a", nodes[0]));
    nodes.push_back(Node("b", nodes[0]));
    nodes.push_back(Node("c", nodes[4]));
    StepFrames(1);
    GetParam().change(*this, nodes);
    ExpectUpdatesInSceneOrder(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneOrderCases,
    ::testing::Values(
        OrderCase{"LastRootToTheFrontAgainAndAgain",
                  [](SceneOrderTest& test, std::vector<GameObject*>&) {
                      // Each move halves the room in front of the first root, so the numbers run out many times.
                      for (int i = 0; i < 80; ++i) {
                          test.Scene().roots().back()->transform()->SetAsFirstSibling();
                          if (i % 7 == 0) test.ExpectUpdatesInSceneOrder("move " + std::to_string(i));
                      }
                  }},
        OrderCase{"ReparentedIntoAnEarlierParentAndBack",
                  [](SceneOrderTest& test, std::vector<GameObject*>& nodes) {
                      nodes[2]->transform()->SetParent(nodes[3]->transform());
                      test.ExpectUpdatesInSceneOrder("r2 under a");
                      nodes[4]->transform()->SetParent(nullptr);
                      test.ExpectUpdatesInSceneOrder("b to the roots");
                      nodes[2]->transform()->SetParent(nodes[5]->transform());
                  }},
        OrderCase{"ChildrenAddedBetweenExistingOnes",
                  [](SceneOrderTest& test, std::vector<GameObject*>& nodes) {
                      for (int i = 0; i < 40; ++i) {
                          GameObject* added = test.Node("n" + std::to_string(i), nodes[i % 3]);
                          added->transform()->SetSiblingIndex(i % 2);
                      }
                  }},
        OrderCase{"CopiesInstantiatedUnderAnEarlierParent",
                  [](SceneOrderTest& test, std::vector<GameObject*>& nodes) {
                      for (int i = 0; i < 20; ++i) Platform::Instantiate(*nodes[4], nodes[3]->transform());
                      test.ExpectUpdatesInSceneOrder("copies of b under a");
                      Platform::Instantiate(*nodes[0], nodes[1]->transform());
                  }},
        OrderCase{"DestroyedThenReplacedInTheSamePlace",
                  [](SceneOrderTest& test, std::vector<GameObject*>& nodes) {
                      Platform::Object::Destroy(nodes[4]);
                      test.Frame();
                      GameObject* replacement = test.Node("b2", nodes[0]);
                      replacement->transform()->SetSiblingIndex(0);
                  }}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

// A move made during a pass reorders from the next pass on; the pass under way keeps the order it began with.
TEST_F(SceneOrderTest, MoveDuringUpdateTakesEffectNextFrame) {
    GameObject* first = Node("first");
    GameObject* second = Node("second");
    StepFrames(1);
    first->GetComponent<Recorder>()->action = [second](Recorder&, std::string_view hook) {
        if (hook == "Update") second->transform()->SetAsFirstSibling();
    };
    journal.Take();
    StepFrames(1);
    EXPECT_EQ(journal.Of("Update"), (Lines{"first.Update", "second.Update"}));
    first->GetComponent<Recorder>()->action = nullptr;
    ExpectUpdatesInSceneOrder("after the move");
}

}  // namespace
}  // namespace Orvane::Testing
