/*
 * Checks that the active-and-enabled flag stored on components stays equal to the condition it
 * stands for while objects are switched, moved, copied and given new components. The fixture
 * builds a chain root > middle > leaf beside a separate object, and gives each of them a recorder
 * that writes to one shared journal. One test walks a cumulative list of changes and compares the
 * flags with the definition after each. The others look at hooks that switch a second hierarchy
 * from within the first, and at which objects still get frame hooks below an inactive parent.
 */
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

using Platform::Component;
using Platform::GameObject;

// isActiveAndEnabled is kept as a flag on each component; whatever happens to the hierarchy it must read as its
// definition: enabled, awoken and on an object active in the hierarchy.
class SceneActiveFlagTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        root = Create("root");
        middle = Create("middle", root->transform());
        leaf = Create("leaf", middle->transform());
        other = Create("other");
        // Each recorder carries its object's name, so a journal line such as "middle.OnEnable"
        // tells which object was called.
        for (GameObject* node : {root, middle, leaf, other}) node->AddComponent<Recorder>(&journal, node->name());
    }

    // Every component of the scene whose flag disagrees with the definition, as "object: component". Between hooks,
    // a component on an object active in the hierarchy has always been awoken.
    std::vector<std::string> Stale() const {
        std::vector<std::string> stale;
        // The argument true brings in components on inactive objects too; without it a flag left
        // set after a deactivation would go unseen.
        for (Component* component : scene->FindObjectsOfType<Component>(true)) {
            const GameObject& owner = *component->gameObject();
            const bool truth = component->enabled() && owner.activeInHierarchy();
            if (component->isActiveAndEnabled() != truth)
                stale.push_back(owner.name() + ": " + (component == owner.transform() ? "Transform" : "Recorder"));
        }
        return stale;
    }
    Recorder* RecorderOf(GameObject* node) const { return node->GetComponent<Recorder>(); }

    Journal journal;
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

TEST_F(SceneActiveFlagTest, FlagFollowsEveryChangeOfTheHierarchy) {
    // The steps build on each other: each starts from the state the one before it left, so moving
    // or removing one changes what the later ones test.
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"the root deactivated", [&] { root->SetActive(false); }},
        {"the leaf deactivated under an inactive root", [&] { leaf->SetActive(false); }},
        {"the root activated again", [&] { root->SetActive(true); }},
        {"the leaf activated again", [&] { leaf->SetActive(true); }},
        {"the middle's recorder disabled", [&] { RecorderOf(middle)->SetEnabled(false); }},
        {"the middle deactivated with a disabled recorder", [&] { middle->SetActive(false); }},
        {"the middle's recorder enabled while inactive", [&] { RecorderOf(middle)->SetEnabled(true); }},
        {"the middle activated", [&] { middle->SetActive(true); }},
        {"the leaf moved under an inactive object", [&] {
             other->SetActive(false);
             leaf->transform()->SetParent(other->transform());
         }},
        {"the leaf's new parent activated", [&] { other->SetActive(true); }},
        {"a component added to an inactive object", [&] {
             other->SetActive(false);
             other->AddComponent<Recorder>(&journal, "late");
         }},
        {"that object activated", [&] { other->SetActive(true); }},
        {"the whole root copied while inactive", [&] {
             root->SetActive(false);
             Platform::Instantiate(*root);
         }},
        {"the root activated after its copy", [&] { root->SetActive(true); }},
    };
    for (const auto& step : steps) {
        step.act();
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the components that disagree.
        EXPECT_EQ(Stale(), std::vector<std::string>{}) << "after " << step.step;
    }
}

TEST_F(SceneActiveFlagTest, HooksThatActivateOtherObjectsLeaveBothHierarchiesRight) {
    // A hook during one activation activates another hierarchy (nested activations share the scene's storage).
    Create("otherChild", other->transform())->AddComponent<Recorder>(&journal, "otherChild");
    other->SetActive(false);
    root->SetActive(false);
    // Set after both deactivations above, so their OnDisable hooks do not trigger it.
    RecorderOf(middle)->action = [&](Recorder&, std::string_view hook) {
        if (hook == "OnEnable") other->SetActive(true);
        if (hook == "OnDisable") other->SetActive(false);
    };
    journal.Take();

    root->SetActive(true);
    // The recorder writes its line before it runs the action, so "middle.OnEnable" comes first;
    // the activation of other then completes inside that hook, and leaf follows once it returns.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"root.OnEnable", "middle.OnEnable", "other.OnEnable",
                                                         "otherChild.OnEnable", "leaf.OnEnable"}));
    EXPECT_EQ(Stale(), std::vector<std::string>{});
    EXPECT_TRUE(RecorderOf(leaf)->isActiveAndEnabled());
    EXPECT_TRUE(other->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>()->isActiveAndEnabled());

    root->SetActive(false);
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"root.OnDisable", "middle.OnDisable", "other.OnDisable",
                                                         "otherChild.OnDisable", "leaf.OnDisable"}));
    EXPECT_EQ(Stale(), std::vector<std::string>{});
    EXPECT_FALSE(RecorderOf(leaf)->isActiveAndEnabled());
}

TEST_F(SceneActiveFlagTest, FrameHooksSkipComponentsUnderADeactivatedParent) {
    StepFrames(1);
    journal.Take();
    middle->SetActive(false);
    StepFrames(1);
    // Switching off middle also silences leaf, whose own flag is still on.
    EXPECT_EQ(journal.Of("Update"), (std::vector<std::string>{"root.Update", "other.Update"}));
    journal.Take();
    middle->SetActive(true);
    StepFrames(1);
    // Both come back at their places in scene order, between root and other, not at the end.
    EXPECT_EQ(journal.Of("Update"),
              (std::vector<std::string>{"root.Update", "middle.Update", "leaf.Update", "other.Update"}));
}

}  // namespace
}  // namespace Orvane::Testing
