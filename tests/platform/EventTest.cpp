/*
 * Checks who hears an Event when listeners come and go, including during a raise. Lambdas are
 * removed by the id that Add returns, methods by their instance and method pair. Most checks
 * compare a log of strings, where both the entries and their order matter; the scene test sums
 * numbers instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/Scene.h"
#include "support/SceneFixture.h"

namespace Orvane::Testing {
namespace {

using Platform::Event;

// Writes to a log it does not own, so the vector must outlive the listener.
struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    void Hear(const std::string& what) { heard->push_back(name + ":" + what); }
};

// Adds up what it hears. Raising 1, 2 and 4 makes each sum tell which raises arrived: 3 means the
// first two, 7 means all three.
struct BaseListener : Platform::Component {
    int heard = 0;
    void Hear(int amount) { heard += amount; }
};
// Declares no Hear of its own, so &DerivedListener::Hear is a pointer to a BaseListener member.
// Add must therefore accept an object whose type differs from the method's class.
struct DerivedListener : BaseListener {};

TEST(EventTest, RaisingIteratesASnapshot) {
    Event<const std::string&> event;
    std::vector<std::string> heard;
    Platform::ListenerId third = 0;
    // Limits the changes to the first raise; otherwise each raise would add another "d" listener.
    bool first = true;
    event.Add([&](const std::string& what) {
        heard.push_back("a:" + what);
        if (!first) return;
        first = false;
        event.Add([&](const std::string& w) { heard.push_back("d:" + w); });
        event.Remove(third);
    });
    event.Add([&](const std::string& what) { heard.push_back("b:" + what); });
    // The first lambda captured this variable by reference, so it sees the id assigned here before
    // the first raise.
    third = event.Add([&](const std::string& what) { heard.push_back("c:" + what); });

    event.Raise("1");
    // "c" was removed and "d" added while this raise was running, yet "c" is still called and "d"
    // has to wait for the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"a:1", "b:1", "c:1"}));
    heard.clear();
    event("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:2", "b:2", "d:2"}));

    heard.clear();
    event.Add([&](const std::string&) { event.RemoveAll(); });
    event.Raise("3");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:3", "b:3", "d:3"}));
    event.Raise("4");
    // The log was not cleared after "3", so three entries mean that "4" reached nobody.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(EventTest, MethodListenersAreRemovedByInstanceAndMethod) {
    std::vector<std::string> heard;
    Listener x{&heard, "x"}, y{&heard, "y"};
    Event<const std::string&> event;
    event.Add(&x, &Listener::Hear);
    event.Add(&y, &Listener::Hear);
    const Platform::ListenerId lambda = event.Add([&](const std::string& what) { heard.push_back("l:" + what); });

    // Both listeners share the method, so only the instance tells x from y, and y must stay.
    EXPECT_TRUE(event.Remove(&x, &Listener::Hear));
    EXPECT_FALSE(event.Remove(&x, &Listener::Hear));
    event.Raise("go");
    EXPECT_EQ(heard, (std::vector<std::string>{"y:go", "l:go"}));
    EXPECT_TRUE(event.Remove(lambda));
    EXPECT_FALSE(event.Remove(lambda));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, CopiesHaveTheirOwnListeners) {
    std::vector<std::string> heard;
    Listener x{&heard, "x"}, y{&heard, "y"};
    Event<const std::string&> original;
    original.Add(&x, &Listener::Hear);
    Event<const std::string&> copy = original;
    copy.Add(&y, &Listener::Hear);
    // Succeeds because the copy started with x; the original still calls x afterwards.
    EXPECT_TRUE(copy.Remove(&x, &Listener::Hear));
    original.Raise("o");
    copy.Raise("c");
    EXPECT_EQ(heard, (std::vector<std::string>{"x:o", "y:c"}));
}

class EventSceneTest : public SceneFixture {};

TEST_F(EventSceneTest, ListenerMethodsOfSceneObjectsAreSkippedOnceDestroyedAndMayBeInherited) {
    auto* kept = Create("kept")->AddComponent<DerivedListener>();
    auto* doomed = Create("doomed")->AddComponent<DerivedListener>();
    Event<int> event;
    event.Add(kept, &BaseListener::Hear);
    event.Add(doomed, &DerivedListener::Hear);
    event.Raise(1);
    EXPECT_EQ(doomed->heard, 1);

    Platform::Object::Destroy(doomed->gameObject());
    event.Raise(2);  // destroyed at the end of the frame only: still listening
    EXPECT_EQ(doomed->heard, 3);
    StepFrames(1);
    // Nobody removed the doomed listener, so the event itself has to skip it. Its counter is not
    // read again, as the object is destroyed by now.
    event.Raise(4);
    EXPECT_EQ(kept->heard, 7);
    EXPECT_TRUE(event.Remove(kept, &BaseListener::Hear));
    EXPECT_FALSE(event.Remove(kept, &BaseListener::Hear));
}

}  // namespace
}  // namespace Orvane::Testing
