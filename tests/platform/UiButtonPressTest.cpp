/*
 * Presses a Button through ButtonPress and checks both outcomes: a click delivered at once, or a
 * refusal with its reason in the log. SetUp builds one button on a canvas and counts its clicks
 * through onClick. The refusal test runs that same SetUp again for each case on a new scene, so
 * the member pointers always refer to the button under test.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonPress.h"

namespace Orvane::Platform {
namespace {

// A button on a canvas, and a counter of its clicks.
class UiButtonPressTest : public UiFixture {
public:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = AddCanvas();
        image = AddImage(canvas, "Button", {100, 100}, {300, 120});
        button = image->gameObject()->AddComponent<Button>();
        button->onClick.Add([this] { ++clicks; });
    }

    RectTransform* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiButtonPressTest, PressesAtTheButtonsCentreThroughThePointerDispatchAtOnce) {
    EXPECT_TRUE(ButtonPress::Press(button));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsPressed()) << "down and up";
}

TEST_F(UiButtonPressTest, RefusesWhatAPersonCouldNotPressAndSaysWhy) {
    struct Case {
        const char* name;
        void (*prepare)(UiButtonPressTest&);
        const char* reason;
    };
    const Case cases[] = {
        {"hidden", [](UiButtonPressTest& t) { t.button->gameObject()->SetActive(false); }, "it is not shown"},
        {"disabled", [](UiButtonPressTest& t) { t.button->SetEnabled(false); }, "it is not shown"},
        {"not interactable", [](UiButtonPressTest& t) { t.button->SetInteractable(false); }, "it is not interactable"},
        {"not listened to", [](UiButtonPressTest& t) { t.button->onClick.RemoveAll(); },
         "nothing listens to its clicks yet"},
        {"covered",
         [](UiButtonPressTest& t) {
             AddImage(t.canvas, "Cover", {0, 0}, {600, 600});
         },
         "something else covers its centre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case keeps one case's change, such as the cover, out of the next. SetUp
        // does not reset clicks, which stays 0 because no press here succeeds.
        scene = std::make_unique<Scene>();
        SetUp();
        c.prepare(*this);
        // Drops whatever the setup logged, so the reason found below comes from this press.
        log.Clear();
        EXPECT_FALSE(ButtonPress::Press(button));
        EXPECT_EQ(clicks, 0);
        EXPECT_TRUE(log.Contains(std::string("cannot press Button: ") + c.reason));
    }
    EXPECT_FALSE(ButtonPress::Press(nullptr));
}

}  // namespace
}  // namespace Orvane::Platform
