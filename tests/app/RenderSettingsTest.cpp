#include <gtest/gtest.h>

#include "RenderGameFixture.h"
#include "content/SwitchIndicator.h"
#include "menus/MenuHome.h"
#include "platform/ui/ButtonPress.h"
#include "services/SettingManager.h"

namespace Orvane::Testing {
namespace {

using GameShell::SettingManager;
using Pixel = RenderPicture::Pixel;

// The settings panel over the home screen, drawn with OpenGL offscreen.
class RenderSettingsTest : public RenderGameFixture {
protected:
    RenderSettingsTest() : RenderGameFixture(true) {}
};

// A person must see whether a switch is on before pressing it: each switch carries a pill, green with its knob to
// the right when on, grey with its knob to the left when off.
TEST_F(RenderSettingsTest, EachSwitchShowsWhetherItIsOnByItsPill) {
    NQBehaviour::GAME->SetState(Game::States::Home);
    StepSeconds(0.5f);
    ASSERT_TRUE(Platform::ButtonPress::Press(NQBehaviour::GAME->menuHome->bSetting.Get()));
    StepSeconds(0.6f);
    SettingManager& panel = *SettingManager::Current();
    ASSERT_TRUE(Platform::ButtonPress::Press(panel.bSoundMusic.Get()));
    StepFrames(2);
    const RenderPicture picture = Frame();
    Keep(picture, "settings");

    const auto green = [](const Pixel& p) { return p.g > 140 && p.g > p.r + 50 && p.g > p.b + 30; };
    const auto white = [](const Pixel& p) { return p.IsWhite(); };
    struct Case {
        const char* name;
        Platform::Button* button;
        bool on;
    };
    for (const Case& c : {Case{"sound effects", panel.bSoundEffect.Get(), true},
                          Case{"music", panel.bSoundMusic.Get(), false},
                          Case{"vibration", panel.bVibration.Get(), true}}) {
        SCOPED_TRACE(c.name);
        const auto* pill = c.button->gameObject()->GetComponentInChildren<Content::SwitchIndicator>();
        ASSERT_NE(pill, nullptr);
        EXPECT_EQ(pill->ShowsOn(), c.on);
        const Platform::Rect at = RectInFrame(*pill->gameObject()->GetComponent<Platform::RectTransform>());
        const float middle = at.x + at.width / 2, bottom = at.y + at.height;
        EXPECT_EQ(picture.Share(at.x, at.x + at.width, at.y, bottom, green) > 0.2f, c.on) << "green only when on";
        const float knobLeft = picture.Share(at.x, middle, at.y, bottom, white);
        const float knobRight = picture.Share(middle, at.x + at.width, at.y, bottom, white);
        EXPECT_GT(c.on ? knobRight : knobLeft, (c.on ? knobLeft : knobRight) + 0.15f) << "the knob on its side";
    }
}

}  // namespace
}  // namespace Orvane::Testing
