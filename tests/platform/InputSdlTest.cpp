/*
 * Feeds hand-built SDL events through FeedSdlEvent and checks what arrives on the other side:
 * pointer phases as a pan gesture reports them, and key states as Input answers them. Each test
 * feeds its events first, runs a frame with StepFrames so they take effect, and then compares. The
 * screen is set to its reference size, so the expected positions can be exact numbers. SDL counts
 * y downwards from the top, while the gesture's positions count it upwards from the bottom.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PanGestureRecognizer.h"
#include "platform/input/SdlInput.h"
#include "platform/render/Screen.h"
#include "support/SceneFixture.h"

namespace Orvane::Platform {
namespace {

// What reaches the gestures, as (phase, position) pairs.
class InputSdlTest : public Testing::SceneFixture {
protected:
    struct Seen {
        PanGestureRecognizer::State state;
        Vector2 position;
        bool operator==(const Seen&) const = default;
    };
    void SetUp() override {
        SceneFixture::SetUp();
        Screen::SetSize(Screen::REFERENCE_WIDTH, Screen::REFERENCE_HEIGHT);
        auto* pan = Create("Inputs")->AddComponent<PanGestureRecognizer>();
        // State and position are copied at the moment of the change, because the gesture itself
        // has moved on by the time a test looks.
        pan->onStateChange.Add([this](PanGestureRecognizer& g) { seen.push_back({g.state(), g.screenPosition()}); });
    }
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        // SDL_Event is a union, so type must match the member filled in below; the fields left
        // alone stay zero.
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // Takes a mask of the buttons held, such as SDL_BUTTON_LMASK, where Button takes the number of
    // a single button.
    static SDL_Event Motion(int x, int y, Uint32 buttons) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.state = buttons;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    }
    // Here x and y are fractions of the window from 0 to 1, as SDL reports touches, not pixels.
    static SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger = 7) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        event.key.repeat = repeat;
        return event;
    }

    std::vector<Seen> seen;
};

using State = PanGestureRecognizer::State;

TEST_F(InputSdlTest, LeftMouseButtonIsAPointerWithYFlipped) {
    FeedSdlEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 50));
    FeedSdlEvent(Motion(120, 80, 0));  // hovering with no button: not a drag
    StepFrames(1);
    FeedSdlEvent(Motion(130, 90, SDL_BUTTON_LMASK));
    FeedSdlEvent(Button(SDL_MOUSEBUTTONUP, 130, 90));
    StepFrames(1);
    // The reference height is 2688, so y 50 becomes 2688 - 50 = 2638 and y 90 becomes 2598. The
    // release happens where the last motion ended, so it adds Ended without a second Changed.
    EXPECT_EQ(seen, (std::vector<Seen>{{State::Began, {100, 2638}},
                                       {State::Changed, {130, 2598}},
                                       {State::Ended, {130, 2598}}}));
}

TEST_F(InputSdlTest, OtherButtonsAndMouseEventsMadeUpFromTouchesAreSkipped) {
    FeedSdlEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT));
    // SDL can also report a touch as a mouse press under this id; taking both would count one
    // contact twice.
    FeedSdlEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    StepFrames(1);
    EXPECT_TRUE(seen.empty());
}

TEST_F(InputSdlTest, FingersUseTheirWindowsNormalizedCoordinates) {
    // No window: the screen's size stands for it.
    FeedSdlEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f));
    FeedSdlEvent(Finger(SDL_FINGERMOTION, 0.5f, 0.5f));
    StepFrames(1);
    // With a screen of 1248 by 2688, x is 0.5 * 1248 = 624, and y is (1 - 0.25) * 2688 = 2016,
    // then 0.5 * 2688 = 1344.
    EXPECT_EQ(seen, (std::vector<Seen>{{State::Began, {624, 2016}}, {State::Changed, {624, 1344}}}));
}

TEST_F(InputSdlTest, MapperTurnsWindowPointsIntoScreenPixels) {
    FeedSdlEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 20), [](int x, int y) {
        return Vector2{static_cast<float>(x * 2 - 5), static_cast<float>(1000 - y * 2)};
    });
    StepFrames(1);
    // The mapper replaces the default conversion, flip included: 10 * 2 - 5 = 15 and 1000 - 20 * 2
    // = 960.
    EXPECT_EQ(seen, (std::vector<Seen>{{State::Began, {15, 960}}}));
}

TEST_F(InputSdlTest, KeysWithoutTheirRepeats) {
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_g));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::G));
    FeedSdlEvent(Key(SDL_KEYUP, SDLK_g));
    // A repeat that follows the release within the same frame; taken as a press, it would leave G
    // held.
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_g, 1));
    StepFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::G));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::G));
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_7));
    StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Alpha7));
}

}  // namespace
}  // namespace Orvane::Platform
