/*
 * Checks the consent screen's three steps and what the stored answers allow to be logged. The
 * screen moves from the first step to the second on refusal and from there to the third, where two
 * toggles are set; accepting or confirming stores the answers, closes the screen and runs the
 * action passed to Show. The later tests change consent or settings directly and read the
 * analytics, attribution and social logs. A press is followed by one frame before the result is
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ui/ButtonPress.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/FBManager.h"
#include "services/I18nElement.h"
#include "services/FirebaseManager.h"
#include "services/GdprManager.h"
#include "services/ServicesFixture.h"
#include "services/SettingManager.h"
#include "services/TenjinManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::GdprManager;

class ConsentTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        StartServices();
        StepFrames(1);
    }
    static GdprManager& Screen() { return *GdprManager::Current(); }
    void Press(const Platform::Ref<Platform::Button>& button) {
        ASSERT_TRUE(Platform::ButtonPress::Press(button.Get()));
        StepFrames(1);
    }
    // The action counts its runs, so a test notices both a missing call and a repeated one.
    void ShowCounting() {
        Screen().Show([this] { ++actions; });
        StepFrames(1);
    }
    // Relies on each step having a child named "Text"; renaming it in the layout breaks this
    // lookup.
    static std::string TextOf(const Platform::GameObject& step) {
        return step.transform()->Find("Text")->gameObject()->GetComponent<Platform::Text>()->text();
    }
    int actions = 0;
};

TEST_F(ConsentTest, AcceptingOnAnyStepConsentsToBothAndRunsTheActionOnce) {
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // Both answers start as refused, so the true values found below have to come from the
        // accept button of this round.
        Data()->SetGdprAds(false);
        Data()->SetGdprAnalytics(false);
        actions = 0;
        ShowCounting();
        EXPECT_EQ(Screen().shownStep(), 1);
        // Walks to the step under test: for step 3 it refuses on the first and goes on from the
        // second, for step 1 it presses neither.
        if (step >= 2) Press(Screen().bRefuse1);
        if (step >= 3) Press(Screen().bNext2);
        ASSERT_EQ(Screen().shownStep(), step);
        Press(step == 1 ? Screen().bAccept1 : step == 2 ? Screen().bAccept2 : Screen().bAccept3);
        // Zero means that no step is shown.
        EXPECT_EQ(Screen().shownStep(), 0);
        EXPECT_TRUE(Data()->GetGdprAds());
        EXPECT_TRUE(Data()->GetGdprAnalytics());
        EXPECT_EQ(actions, 1);
    }
}

TEST_F(ConsentTest, TheThirdStepStoresEachToggleAsChosenAndBackReturnsToTheSecond) {
    ShowCounting();
    Press(Screen().bRefuse1);
    Press(Screen().bNext2);
    // Going back must not end the dialogue: the second step is shown again and leads on to the
    // third as before.
    Press(Screen().bBack3);
    EXPECT_EQ(Screen().shownStep(), 2);
    Press(Screen().bNext2);
    // The toggles are on at first, so a single press turns this one off. Its colour changes at
    // once, while the answer is stored on confirming.
    Press(Screen().tAnalytics);
    EXPECT_FALSE(Screen().analyticsToggle());
    EXPECT_EQ(Screen().tAnalytics->GetComponent<Platform::Image>()->color, GameShell::SettingManager::COLOR_OFF);
    Press(Screen().bConfirm3);
    EXPECT_FALSE(Data()->GetGdprAnalytics());
    EXPECT_TRUE(Data()->GetGdprAds());
    EXPECT_EQ(actions, 1);

    // Opened again after a mixed answer, which would expose toggles that are reset to on or read
    // from each other's setting.
    ShowCounting();
    EXPECT_FALSE(Screen().analyticsToggle()) << "the toggles start from the stored answers";
    EXPECT_TRUE(Screen().adsToggle());
}

TEST_F(ConsentTest, TheTextsNameTheGame) {
    ShowCounting();
    EXPECT_EQ(TextOf(*Screen().step1), "<color=#FFCC33>Orvane Dice Arena</color> uses data for ads and analytics.");
    const auto* label = Screen().step1->transform()->Find("Text")->gameObject()->GetComponent<GameShell::I18nElement>();
    EXPECT_TRUE(label->usingTMPro) << "a label with colour markup";
    Press(Screen().bRefuse1);
    EXPECT_EQ(TextOf(*Screen().step2), "Our partners help keep <color=#FFCC33>Orvane Dice Arena</color> free.");
}

TEST_F(ConsentTest, WithoutConsentNothingReachesTheAnalyticsOrAttributionLogs) {
    Analytics()->LogEvent("before");
    // Takes effect from the next event on: "before" stays logged and "refused" is not added.
    Data()->SetGdprAnalytics(false);
    Analytics()->LogEvent("refused");
    EXPECT_EQ(Analytics()->firebaseEvents().Count("before"), 1u);
    EXPECT_EQ(Analytics()->firebaseEvents().Count("refused"), 0u);

    // Without a started service the zero count below would prove nothing.
    ASSERT_TRUE(Mmp()->isInit());
    Mmp()->SetConsent(false);
    Mmp()->SendEvent("opted_out");
    // Consent given later does not bring back the event sent without it: it was dropped, not
    // queued.
    Mmp()->SetConsent(true);
    Mmp()->SendEvent("opted_in");
    EXPECT_EQ(Mmp()->sentEvents().Count("opted_out"), 0u);
    EXPECT_EQ(Mmp()->sentEvents().Count("opted_in"), 1u);
}

TEST_F(ConsentTest, TheSocialSdkStartsOnlyWithAnApplicationId) {
    EXPECT_FALSE(log.Contains("[Facebook] not init")) << "the shipped settings name the local service";
    Restart({{"FbAppId", ""}});
    EXPECT_TRUE(log.Contains("[Facebook] not init"));
    Restart({{"FbAppId", "1234567890"}});
    // The log still holds the "not init" line of the launch without an id, which would fail the
    // check below.
    log.Clear();
    Restart({{"FbAppId", "1234567890"}});
    EXPECT_FALSE(log.Contains("[Facebook] not init"));
    std::ifstream in(data.path() / "analytics" / "facebook.jsonl");
    int activations = 0;
    // Adds one for each line that contains the event's name. The launch in SetUp and the two with
    // the numeric id make three.
    for (std::string line; std::getline(in, line);) activations += line.find("activate_app") != std::string::npos;
    EXPECT_EQ(activations, 3) << "one per launch with an application id";
    StepFrames(1);
    const auto* analyticsSdk = Root()->gameObject()->GetComponent<GameShell::FirebaseManager>();
    ASSERT_NE(analyticsSdk, nullptr);
    EXPECT_TRUE(analyticsSdk->dependenciesAvailable()) << "the data directory is there";
}

}  // namespace
}  // namespace Orvane::Testing
