/*
 * Opens the ad network's debugging screen from the settings panel and checks what it shows and how
 * it shields the game beneath. The fixture's load times and forced failures put the formats in
 * different states at once, so the first test can read them and then wait for the changes. The
 * second test taps through the open screen, closes it and opens it again. Input goes through
 * simulated taps at screen positions, so what lies on top decides who receives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/MenuHome.h"
#include "platform/services/LocalAdWidgets.h"
#include "platform/services/LocalMediationDebugger.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestDriver.h"
#include "services/ServicesFixture.h"
#include "services/SettingManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::SettingManager;
using Platform::UiTestDriver;

// The game as it starts, its advertisement network's debugging screen reached the way a person reaches it: the home
// menu's settings button, then two quick taps on the panel's version text. The rewarded advertisement takes a while to
// load and no interstitial ever loads, so the screen has something to follow.
class MediationDebuggerTest : public ServicesFixture {
protected:
    // Must outlast the way to the open screen, about 0.6 seconds of waiting plus a few frames, or
    // the rewarded row would no longer read "loading" when it is first checked.
    static constexpr float REWARDED_LOAD = 3;

    void SetUp() override {
        ServicesFixture::SetUp();
        StartGame({{"LocalAds",
                    {{"rewardedLoadSeconds", REWARDED_LOAD}, {"interstitialLoadSeconds", 0.5f},
                     {"failInterstitialLoads", true}}}});
    }
    static SettingManager& Panel() { return *SettingManager::Current(); }
    static const Platform::RectTransform& RectOf(const Platform::Component& component) {
        return *component.GetComponent<Platform::RectTransform>();
    }
    // Fails when something covers the component, so it suits only targets meant to be reachable.
    // The assertion leaves this helper, not the calling test, and the frame is then not stepped.
    void Tap(const Platform::Component& component) {
        ASSERT_TRUE(UiTestDriver::Tap(RectOf(component))) << component.gameObject()->name() << " is covered";
        StepFrames(1);
    }
    void OpenSettings() {
        Tap(*NQBehaviour::GAME->menuHome->bSetting);
        StepSeconds(0.5f);  // the card grows in
        ASSERT_TRUE(Panel().IsShown());
    }
    // The taps are 0.1 seconds apart, plus the frame that Tap steps, to count as one quick pair.
    void DoubleTapVersion() {
        Tap(*Panel().tVersion);
        StepSeconds(0.1f);
        Tap(*Panel().tVersion);
    }
    static Platform::LocalMediationDebugger* Debugger() { return Network()->debugger(); }
    // The words a line of the screen reads, its colours aside.
    static std::string Shown(const std::string& path) {
        // The colour markup is parsed away, so the expected strings hold only words. A missing
        // line gives an empty string after Line has already recorded the failure.
        const Platform::Text* line = Line(path);
        return line != nullptr ? Platform::RichText::Parse(line->text()).plain : std::string();
    }
    // The path is relative to the screen's "Panel" object, as in "Rewarded/State". It needs an
    // open debugger, since Debugger() is dereferenced unchecked.
    static const Platform::Text* Line(const std::string& path) {
        const Platform::Transform* line = Debugger()->transform()->Find("Panel/" + path);
        EXPECT_NE(line, nullptr) << path;
        return line != nullptr ? line->gameObject()->GetComponent<Platform::Text>() : nullptr;
    }
    // Searches the scene rather than asking the network, which hands out a single pointer and
    // could not reveal a second open screen.
    int DebuggersInScene() const {
        int open = 0;
        for (const auto* debugger : scene->FindObjectsOfType<Platform::LocalMediationDebugger>())
            if (debugger->IsOpen()) ++open;
        return open;
    }
};

TEST_F(MediationDebuggerTest, TwoTapsOnTheVersionOpenAScreenThatFollowsEveryFormatAsItsStateChanges) {
    OpenSettings();
    EXPECT_EQ(Debugger(), nullptr);
    DoubleTapVersion();
    ASSERT_NE(Debugger(), nullptr);

    EXPECT_EQ(Shown("Identity"),
              "Network  Orvane House\nSDK  initialised\nConsent region  outside GDPR\nUser id  set");
    struct Row {
        std::string format, state, unit, error;
    };
    // The states follow from the fixture's settings: the interstitial's failing load takes 0.5
    // seconds and is over by now, while the rewarded one still has most of its 3 seconds to go.
    const std::vector<Row> atOpening = {
        {"Banner", "showing", "Ad unit  orvane-house-banner", "Last error  none"},
        {"Interstitial", "failed", "Ad unit  orvane-house-interstitial", "Last error  no fill (code 204)"},
        {"Rewarded", "loading", "Ad unit  orvane-house-rewarded", "Last error  none"},
    };
    for (const Row& row : atOpening) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(Shown(row.format + "/Name"), row.format);
        EXPECT_EQ(Shown(row.format + "/State"), row.state);
        EXPECT_EQ(Shown(row.format + "/Unit"), row.unit);
        EXPECT_EQ(Shown(row.format + "/Error"), row.error);
    }

    // The advertisement service asks again 2 s after each failed load; the screen shows each attempt as it happens.
    EXPECT_GE(TimeUntil([] { return Shown("Interstitial/State") == "loading"; }, 2.5f), 0);
    // A load attempt takes 0.5 seconds before it fails, so 1 second is enough to see the state
    // turn back.
    EXPECT_GE(TimeUntil([] { return Shown("Interstitial/State") == "failed"; }, 1), 0);
    // The load began before the screen was opened, so what remains of it is shorter than the full
    // load time used as the limit.
    const float loadedAfter = TimeUntil([] { return Shown("Rewarded/State") == "loaded"; }, REWARDED_LOAD);
    EXPECT_GE(loadedAfter, 0) << "the rewarded advertisement loaded under the open screen";
    EXPECT_EQ(Line("Rewarded/State")->color, Platform::LocalAdWidgets::ACCENT) << "in the colour of a loaded one";
}

TEST_F(MediationDebuggerTest, WhileOpenItTakesEveryTapAndOpensOnlyOnceAndItsCloseButtonGivesTheGameBack) {
    OpenSettings();
    DoubleTapVersion();
    ASSERT_NE(Debugger(), nullptr);

    const bool soundOn = Data()->GetSoundEffect();
    const Platform::Vector2 soundSwitch = UiTestDriver::CenterOf(RectOf(*Panel().bSoundEffect));
    // The points cover the sound switch, the panel's close button, the version text that opened
    // the screen, and a spot near the corner of the scene.
    const Platform::Vector2 beneath[] = {soundSwitch, UiTestDriver::CenterOf(RectOf(*Panel().bClose)),
                                         UiTestDriver::CenterOf(RectOf(*Panel().tVersion)), {40, 40}};
    for (const Platform::Vector2 point : beneath) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        // Taps a bare point instead of using the fixture's Tap, which would fail here because the
        // targets are covered on purpose.
        UiTestDriver::Tap(*scene, point);
        StepFrames(1);
        EXPECT_EQ(Data()->GetSoundEffect(), soundOn) << "the switch beneath did not hear it";
        EXPECT_TRUE(Panel().IsShown()) << "nor did the panel's close buttons";
    }
    UiTestDriver::Drag(*scene, {300, 2000}, {700, 1200});
    StepFrames(1);
    EXPECT_TRUE(Panel().IsShown());

    Network()->ShowMediationDebugger();
    StepFrames(1);
    EXPECT_EQ(DebuggersInScene(), 1) << "asked for again, the open screen stays the only one";

    Tap(*Debugger()->closeButton());
    // The network gives up its pointer as soon as the screen closes; the scene is searched as
    // well, so that no open screen is left behind unowned.
    EXPECT_EQ(Debugger(), nullptr);
    EXPECT_EQ(DebuggersInScene(), 0);
    StepFrames(1);
    Tap(*Panel().bSoundEffect);
    // Compared with the value read before the screen was tapped, so one toggle in all has got
    // through.
    EXPECT_NE(Data()->GetSoundEffect(), soundOn) << "the panel answers again";
    StepSeconds(1);
    DoubleTapVersion();
    EXPECT_NE(Debugger(), nullptr) << "and opens the screen again";
}

}  // namespace
}  // namespace Orvane::Testing
