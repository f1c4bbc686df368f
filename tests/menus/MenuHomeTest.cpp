/*
 * Checks the home menu: the pulse that points at the customize button after a new power, what its
 * buttons do with and without their target screens, the fading notice and the connection check
 * made each frame. The pulse is armed by a flag and starts when the menu is next displayed, so the
 * tests set the flag and then hide and show the menu. The button's colour and scale at rest are
 * the reference for every restore. Other menus are left off the game unless a test adds them.
 */
#include <gtest/gtest.h>

#include "content/MenuHomeBuilder.h"
#include "menus/MenuFixture.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/I18nManager.h"
#include "services/I18nResourcesManager.h"
#include "services/IConnectionCheck.h"

namespace Orvane::Testing {
namespace {

using Platform::Color;
using Platform::Vector3;

// Stands in for the real check and counts the calls, so a test can compare them with the number of
// frames stepped.
class CountingConnectionCheck : public GameShell::IConnectionCheck {
public:
    int checks = 0;
    void CheckInternet() override { ++checks; }
};

// The home menu shown at Home, past its first start.
class MenuHomeTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        home = Content::MenuHomeBuilder::Build(noValues, palette);
        game->menuHome = home;
        StepFrames(1);
        ASSERT_TRUE(home->gameObject()->activeSelf());
        image = home->bCustom->GetComponent<Platform::Image>();
        // Kept before any pulse has run; read later, it could be a colour from the middle of the
        // animation.
        restColor = image->color;
    }
    void TearDown() override {
        // The current check can be an object local to a test, so it is unset before the base
        // fixture is taken down.
        GameShell::IConnectionCheck::SetCurrent(nullptr);
        MenuFixture::TearDown();
    }

    void ShowAgain() {
        home->Hide();
        home->Display();
    }
    // The pulse consists of two tweens, one on the button's transform for the scale and one on its
    // image for the colour; both must run.
    bool Pulsing() const {
        return Platform::Tweens::IsTweening(home->bCustom->transform()) && Platform::Tweens::IsTweening(image);
    }
    // Still at rest: the customize button's own colour and scale.
    void ExpectAtRest() const {
        EXPECT_FALSE(Pulsing());
        EXPECT_EQ(image->color, restColor);
        EXPECT_EQ(home->bCustom->transform()->localScale(), Vector3::one());
    }

    MenuHome* home = nullptr;
    Platform::Image* image = nullptr;
    Color restColor;
};

TEST_F(MenuHomeTest, ANewPowerPulsesTheCustomizeButtonFromTheNextTimeTheMenuIsShown) {
    home->SetNewPower(true);
    StepSeconds(0.3f);
    ExpectAtRest();

    ShowAgain();
    // Half a second reaches the peak scale and colour, and the next half second leads back to
    // scale 1, so a full beat takes one second.
    StepSeconds(0.5f);
    EXPECT_TRUE(Pulsing());
    EXPECT_NEAR(home->bCustom->transform()->localScale().x, MenuHome::PULSE_SCALE, 0.01f);
    EXPECT_NEAR(image->color.r, MenuHome::PULSE_COLOR.r, 0.02f);
    EXPECT_NEAR(image->color.b, MenuHome::PULSE_COLOR.b, 0.02f);
    StepSeconds(0.5f);
    EXPECT_NEAR(home->bCustom->transform()->localScale().x, 1, 0.01f) << "back and forth";
    EXPECT_TRUE(Pulsing());
}

TEST_F(MenuHomeTest, PlayAndCustomizeStopThePulseAndRestoreTheButtonWhileTheDiceChoiceLeavesItRunning) {
    struct Case {
        const char* name;
        // A pointer to member, so the table names the button and the press looks it up on the
        // current menu.
        Platform::Ref<Platform::Button> MenuHome::*button;
        bool stops;
    };
    const Case cases[] = {{"play", &MenuHome::bPlay, true},
                          {"customize", &MenuHome::bCustom, true},
                          {"dice choice", &MenuHome::bChoice, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The play case leaves the game in Playing, so each case first returns to Home.
        game->SetState(Game::States::Home);
        home->SetNewPower(true);
        ShowAgain();
        // Partway to the peak, so the colour has visibly left its resting value and the restore
        // has something to undo.
        StepSeconds(0.25f);
        ASSERT_TRUE(Pulsing());
        ASSERT_NE(image->color, restColor);

        Press(home->*c.button);
        if (c.stops) {
            ExpectAtRest();
            EXPECT_FALSE(home->NewPower());
        } else {
            EXPECT_TRUE(Pulsing());
            EXPECT_TRUE(home->NewPower());
            // The pulse outlives this press, so it is ended by hand, which also shows that
            // clearing restores the button without any press.
            home->ClearFeedback();
            ExpectAtRest();
        }
    }
}

TEST_F(MenuHomeTest, ShowingThePulsingMenuAgainStillRestoresTheButtonsOwnColour) {
    home->SetNewPower(true);
    ShowAgain();
    StepSeconds(0.25f);
    // Shown again in mid-pulse, when the image has a blended colour. Taking that colour as the one
    // to restore would make the check below fail.
    ShowAgain();
    StepSeconds(0.25f);
    home->ClearFeedback();
    ExpectAtRest();
    // Clearing a second time, with no pulse left, must change nothing.
    home->ClearFeedback();
    ExpectAtRest();
}

TEST_F(MenuHomeTest, ButtonsWhoseScreensAreNotInTheGameLeaveTheHomeMenuShownAndSaySo) {
    for (const auto& button : {home->bSetting, home->bCustom, home->bChoice}) {
        SCOPED_TRACE(button->gameObject()->name());
        // Emptied for each button, so the single message counted below belongs to this press.
        log.Clear();
        Press(button);
        EXPECT_TRUE(home->gameObject()->activeSelf());
        EXPECT_EQ(game->state(), Game::States::Home);
        ASSERT_EQ(log.Count("is not in the game yet: the button does nothing"), 1u);
        EXPECT_EQ(log.Records().back().level, Platform::LogLevel::Debug);
    }
}

TEST_F(MenuHomeTest, DiceSaysOnScreenThatItsScreenIsNotThereYetThenTheNoticeFadesAway) {
    struct Case {
        Platform::Ref<Platform::Button> MenuHome::*button;
        const char* text;
    };
    Platform::GameObject* i18n = Create("I18n");
    i18n->AddComponent<GameShell::I18nManager>()->i18NResourcesManager =
        i18n->AddComponent<GameShell::I18nResourcesManager>();
    ASSERT_TRUE(home->notice);
    EXPECT_FALSE(home->notice->IsShowing()) << "nothing said before a press";
    for (const Case& c : {Case{&MenuHome::bChoice, "Choosing dice is not in the game yet"}}) {
        SCOPED_TRACE(c.text);
        Press(home->*c.button);
        const Platform::Text* label = home->notice->label.Get();
        EXPECT_TRUE(home->notice->gameObject()->activeInHierarchy());
        EXPECT_EQ(label->text(), c.text);
        StepSeconds(MenuNotice::SHOW_SECONDS * 0.9f);
        EXPECT_EQ(label->color.a, 1) << "readable for a moment";
        // A second press while it shows starts it afresh.
        Press(home->*c.button);
        // The two waits add up to 1.8 times the show time since the first press, so the notice is
        // still opaque here because the second press restarted its clock.
        StepSeconds(MenuNotice::SHOW_SECONDS * 0.9f);
        EXPECT_TRUE(home->notice->IsShowing());
        EXPECT_EQ(label->color.a, 1);
        // The remaining tenth of the show time and the whole fade, with 0.1 seconds to spare.
        StepSeconds(MenuNotice::SHOW_SECONDS * 0.1f + MenuNotice::FADE_SECONDS + 0.1f);
        EXPECT_FALSE(home->notice->IsShowing()) << "gone by itself";
    }
    // The notice never stands in the way of the play button.
    Press(home->bChoice);
    Press(home->bPlay);
    EXPECT_EQ(game->state(), Game::States::Playing);
}

TEST_F(MenuHomeTest, CustomizeSwapsTheHomeMenuForTheCustomizationMenuAndTheDiceChoiceOpensOverIt) {
    game->menuCustomize = Create("Customize")->AddComponent<MenuCustomize>();
    game->menuDiceChoice = Create("DiceChoice")->AddComponent<AMenu>();
    // Both are hidden first, so finding one active later is the work of the press.
    game->menuCustomize->Hide();
    game->menuDiceChoice->Hide();

    Press(home->bChoice);
    EXPECT_TRUE(game->menuDiceChoice->gameObject()->activeSelf());
    EXPECT_TRUE(home->gameObject()->activeSelf());
    game->menuDiceChoice->Hide();

    Press(home->bCustom);
    EXPECT_TRUE(game->menuCustomize->gameObject()->activeSelf());
    EXPECT_FALSE(home->gameObject()->activeSelf());
}

TEST_F(MenuHomeTest, TheConnectionIsCheckedEveryFrameExceptBehindAFullScreenAdvertisement) {
    CountingConnectionCheck connection;
    UseAdvertisements();
    // In place of the service layer's own check.
    GameShell::IConnectionCheck::SetCurrent(&connection);
    connection.checks = 0;
    StepFrames(5);
    EXPECT_EQ(connection.checks, 5);
    AdServices::ShowInterstitial([this] { StepFrames(1); });
    // Bringing up the advertisement takes frames that may still be counted, so the count starts
    // again once it is on screen.
    connection.checks = 0;
    StepFrames(5);
    EXPECT_EQ(connection.checks, 0);
    CloseAdvertisement();
    StepFrames(5);
    EXPECT_EQ(connection.checks, 5);
    home->Hide();
    StepFrames(5);
    // The count is not reset after hiding: still 5 means the last five frames added nothing.
    EXPECT_EQ(connection.checks, 5) << "only while the home menu is shown";
}

}  // namespace
}  // namespace Orvane::Testing
