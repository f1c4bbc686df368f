/*
 * Exercises the base behaviour that components build on: a static registry of services, two
 * singleton bases, delayed callbacks owned by a component, text entry through the keyboard, and
 * the screen scale. Creation and destruction drive the registry and the singletons, while frames
 * stepped by the fixture drive the timers and carry out destruction. Registry entries and
 * singleton instances are static, so they exist apart from any one scene. Tests therefore hold a
 * Ref to whatever may be destroyed and ask that Ref, not a raw pointer, whether the object is
 * still there.
 */
#include <gtest/gtest.h>

#include "core/ISingleton.h"
#include "core/NQSingleton.h"
#include "platform/render/Screen.h"
#include "support/GameSceneFixture.h"

namespace Orvane {
namespace {

using Platform::GameObject;
using Testing::GameSceneFixture;

class RegistryTest : public GameSceneFixture {};

TEST_F(RegistryTest, TheFirstComponentCreatedAfterTheServicesFillsEveryEntryFromInactiveObjectsToo) {
    GameObject* holder = Create("Services");
    // The holder is switched off before anything is added, so none of the five services below runs
    // its creation step and the registry has no occasion to fill itself.
    holder->SetActive(false);
    auto* data = GameObject::Create("Data", holder->transform())->AddComponent<DataManager>();
    auto* resources = GameObject::Create("Resources", holder->transform())->AddComponent<ResourcesManager>();
    auto* camera = GameObject::Create("Camera", holder->transform())->AddComponent<Cam>();
    auto* seat = GameObject::Create("Player", holder->transform())->AddComponent<Player>();
    auto* flow = GameObject::Create("Game", holder->transform())->AddComponent<Game>();
    EXPECT_FALSE(NQBehaviour::GAME) << "components on inactive objects are not created yet";

    // This component sits on an active object, so it is created at once. Its creation triggers the
    // search, which has to look into inactive objects to find the services above.
    Create("Someone")->AddComponent<NQBehaviour>();
    EXPECT_EQ(NQBehaviour::GAME.Get(), flow);
    EXPECT_EQ(NQBehaviour::DATAMANAGER.Get(), data);
    EXPECT_EQ(NQBehaviour::RESOURCESMANAGER.Get(), resources);
    EXPECT_EQ(NQBehaviour::CAM.Get(), camera);
    EXPECT_EQ(NQBehaviour::PLAYER.Get(), seat);
    // No such service was added, so the search leaves this entry empty while filling the others.
    EXPECT_EQ(NQBehaviour::NQMANAGER.Get(), nullptr);
}

TEST_F(RegistryTest, OnceCompleteLaterCreationsKeepTheEntriesAndDuplicatesLoseToTheFirstFound) {
    BuildServices(0);
    Game* first = game;
    // The second Game is on an active object and is really created, so it does get the chance to
    // take the entry.
    auto* second = Create("Second Game")->AddComponent<Game>();
    EXPECT_EQ(NQBehaviour::GAME.Get(), first);
    EXPECT_NE(NQBehaviour::GAME.Get(), second);
}

TEST_F(RegistryTest, ADestroyedServiceIsReplacedByTheNextComponentCreatedWhenANewOneExists) {
    BuildServices(0);
    Platform::Object::Destroy(game->gameObject());
    // Destruction takes effect as the frame passes; the entry is read only after that.
    StepFrames(1);
    EXPECT_FALSE(NQBehaviour::GAME) << "a destroyed entry reads as empty";

    GameObject* replacement = Create("New Game");
    // An inactive replacement cannot register itself, which shows that the entry is refilled by
    // the next component created and not by the new service.
    replacement->SetActive(false);
    auto* newGame = replacement->AddComponent<Game>();
    EXPECT_FALSE(NQBehaviour::GAME);
    Create("Trigger")->AddComponent<NQBehaviour>();
    EXPECT_EQ(NQBehaviour::GAME.Get(), newGame);
}

class Solo : public NQSingleton<Solo> {};

// The duplicate yields while the first holder lives: the instance is unchanged as soon as the
// second is added, and the second's object goes with the next frame, taking the unrelated
// bystander component along. Once the holder is destroyed the instance reads null, and a newcomer
// can take its place.
TEST_F(RegistryTest, ASecondSingletonRemovesItsWholeObjectAndALaterOneReplacesADestroyedHolder) {
    auto* first = Create("First")->AddComponent<Solo>();
    Platform::Ref<GameObject> secondObject = Create("Second");
    Platform::Ref<NQBehaviour> bystander = secondObject->AddComponent<NQBehaviour>();
    secondObject->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), first);
    StepFrames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(bystander);

    Platform::Object::Destroy(first->gameObject());
    StepFrames(1);
    EXPECT_EQ(Solo::Instance(), nullptr);
    auto* third = Create("Third")->AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), third);
    // The third holder is still alive here, so the reset clears the static instance without
    // waiting for a destruction.
    Solo::ResetInstance();
    EXPECT_EQ(Solo::Instance(), nullptr);
}

class DelayedCallbackTest : public GameSceneFixture {
protected:
    NQBehaviour* owner = nullptr;
    void SetUp() override {
        GameSceneFixture::SetUp();
        owner = Create("Owner")->AddComponent<NQBehaviour>();
        // One frame passes before any timer is set, so the owner is past its first frame when a
        // test begins.
        StepFrames(1);
    }
};

// The frame counts fit steps of 1/60 second, where 0.5 seconds is 30 frames. After 1 + 28 = 29
// frames the callback must not have run, and after 31 it must have. The last 60 frames show that
// neither callback repeats.
TEST_F(DelayedCallbackTest, NeverSynchronousAndFiresOnceAfterItsDelay) {
    int zero = 0, later = 0;
    owner->InvokeCallback(0, [&] { ++zero; });
    owner->InvokeCallback(0.5f, [&] { ++later; });
    EXPECT_EQ(zero, 0);
    StepFrames(1);
    EXPECT_EQ(zero, 1);
    StepFrames(28);
    EXPECT_EQ(later, 0);
    StepFrames(2);
    EXPECT_EQ(later, 1);
    StepFrames(60);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(later, 1);
}

TEST_F(DelayedCallbackTest, GameTimeWaitsStopAtTimeScaleZeroRealTimeWaitsDoNot) {
    int scaled = 0, unscaled = 0;
    owner->InvokeCallback(0.2f, [&] { ++scaled; });
    // The last argument selects real time, which makes this wait independent of the time scale set
    // below.
    owner->InvokeCallback(0.2f, [&] { ++unscaled; }, true);
    scene->clock().SetTimeScale(0);
    StepFrames(60);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    scene->clock().SetTimeScale(1);
    // No game time went by during the 60 frozen frames, so the whole 0.2 seconds, or 12 frames, is
    // still to come; 13 leaves one to spare.
    StepFrames(13);
    EXPECT_EQ(scaled, 1);
}

TEST_F(DelayedCallbackTest, CancelledByDeactivationDestructionOrTheHandle) {
    int calls = 0;
    owner->InvokeCallback(0.1f, [&] { ++calls; });
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true);
    // 30 frames are about half a second, far beyond the 0.1 second delay, so a callback that
    // survived would have been counted.
    StepFrames(30);
    EXPECT_EQ(calls, 0) << "deactivation cancels even if the object comes back at once";

    Platform::TimerHandle handle = owner->InvokeCallback(0.1f, [&] { ++calls; });
    EXPECT_TRUE(handle.IsActive());
    handle.Cancel();
    StepFrames(30);
    EXPECT_EQ(calls, 0);

    owner->InvokeCallback(0.1f, [&] { ++calls; });
    // Only the component is destroyed, not its object, and that alone has to cancel the wait. The
    // owner must not be used after this.
    Platform::Object::Destroy(owner);
    StepFrames(30);
    EXPECT_EQ(calls, 0);
}

// Counts the teardown that must not run during shutdown.
class Teardown : public NQBehaviour {
public:
    // Points at a counter in the test, which must outlive this component because destruction
    // writes through it.
    int* count = nullptr;

protected:
    void OnDestroyNotQuitting() override { ++*count; }
};

TEST_F(DelayedCallbackTest, DestructionDuringQuitSkipsOnDestroyNotQuitting) {
    int count = 0;
    auto* plain = Create("Plain")->AddComponent<Teardown>();
    plain->count = &count;
    Platform::Object::Destroy(plain);
    StepFrames(1);
    EXPECT_EQ(count, 1);

    auto* quitting = Create("Quitting")->AddComponent<Teardown>();
    quitting->count = &count;
    // The quit notice has to come before the scene is taken down; the count then stays at the 1
    // left by the ordinary destruction above.
    scene->SendApplicationQuit();
    scene.reset();
    EXPECT_EQ(count, 1);
}

TEST_F(DelayedCallbackTest, TheKeyboardReportsConfirmedTextOnlyAndOneAtATime) {
    std::vector<std::string> received;
    owner->OpenKeyboard([&](const std::string& text) { received.push_back(text); }, "Player", Platform::KeyboardType::Default,
                        true, false, false, false, "", 5);
    auto keyboard = Platform::TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(Platform::TouchScreenKeyboard::Open({}), nullptr) << "one keyboard at a time";
    // The first letter takes two bytes in UTF-8, so a limit of five bytes would leave only four
    // characters.
    keyboard->SetText("Émilie the Great");
    StepFrames(3);
    EXPECT_TRUE(received.empty());
    keyboard->Confirm();
    StepFrames(1);
    EXPECT_EQ(received, std::vector<std::string>{"Émili"}) << "cut to five characters, not bytes";

    owner->OpenKeyboard([&](const std::string& text) { received.push_back(text); }, "x");
    // A cancelled entry must not reach the callback, so the one text received earlier remains the
    // only one.
    Platform::TouchScreenKeyboard::Current()->Cancel();
    StepFrames(2);
    EXPECT_EQ(received.size(), 1u);
}

// A width of 624 giving 0.5 means a reference width of 1248, and a height of 2688 giving 1 is the
// reference height itself. No fixture is used here, so the test puts the size back on its own.
TEST(ScreenScale, IsTheScreenSizeOverTheReferenceLayout) {
    Platform::Screen::SetSize(624, 2688);
    EXPECT_FLOAT_EQ(NQBehaviour::ScreenScaleW(), 0.5f);
    EXPECT_FLOAT_EQ(NQBehaviour::ScreenScaleH(), 1.0f);
    Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
}

}  // namespace
}  // namespace Orvane

namespace Orvane {
namespace {

// ISingleton differs from NQSingleton in what a duplicate costs: here only the extra component
// goes and its object stays, so the object can carry other components without risk of losing them.
class Bonus : public ISingleton<Bonus> {};

TEST_F(RegistryTest, ASecondModuleSingletonRemovesOnlyItselfAndTheHolderClearsTheInstance) {
    auto* first = Create("First")->AddComponent<Bonus>();
    Platform::Ref<GameObject> secondObject = Create("Second");
    Platform::Ref<Bonus> second = secondObject->AddComponent<Bonus>();
    EXPECT_EQ(Bonus::Instance(), first);
    StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject);

    // Destroying the component is enough to clear the instance; its object is left in the scene.
    Platform::Object::Destroy(first);
    StepFrames(1);
    EXPECT_EQ(Bonus::Instance(), nullptr);
}

}  // namespace
}  // namespace Orvane
