/*
 * Drives the windowed game loop turn by turn in a small hidden window and checks how it paces
 * itself and reacts to window events. Each RunFrame call is one turn; events pushed into SDL's
 * queue beforehand are handled in it, and its result says whether the loop goes on. The fixture
 * owns the window, the drawing backend and the loop object, which depend on one another and are
 * released in a fixed order. A listener counts saves, so that pausing and resuming can be
 * observed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WindowedPlay.h"
#include "content/MainScene.h"
#include "progression/ADataManager.h"
#include "progression/GameSaver.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/time/Time.h"
#include "support/GameSceneFixture.h"

namespace Orvane::App {
namespace {

// The main scene played in a hidden window (SDL's offscreen driver when there is no display), driven one turn of the
// loop at a time with events pushed as the window system would send them.
class WindowedPlayTest : public Testing::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        std::string error;
        Platform::Window::Settings settings;
        settings.width = 78;
        settings.height = 168;
        settings.hidden = true;
        window = Platform::Window::Open(settings, error);
        if (window != nullptr) backend = Platform::GlBackend::Create(error);
        // If the window could not be opened the backend was never tried and is still null, so this
        // one check covers both failures. TearDown runs after a skip too, when these pointers may
        // be empty.
        if (backend == nullptr) GTEST_SKIP() << "no OpenGL 3.3 context on this machine: " << error;
        ASSERT_TRUE(backend->UseOffscreenScreen(78, 168));
        Platform::Screen::SetSize(78, 168);
        scene->System<Platform::RenderSystem>().SetBackend(backend.get());
        ASSERT_TRUE(Content::MainScene::Build());
        play = std::make_unique<WindowedPlay>(*scene, *window, *backend, data.path());
        saves = GameSaver::OnBeforeSave.Add([this] { ++saveCount; });
    }
    // The loop object goes first because it was built on the scene, window and backend. The
    // backend outlives the scene that draws through it, and the window comes last because the
    // backend's OpenGL context belongs to it. The screen size is shared by the whole process, so
    // it is put back for the tests that follow.
    void TearDown() override {
        GameSaver::OnBeforeSave.Remove(saves);
        play.reset();
        GameSceneFixture::TearDown();
        backend.reset();
        window.reset();
        Platform::Screen::SetSize(Platform::Screen::REFERENCE_WIDTH, Platform::Screen::REFERENCE_HEIGHT);
    }

    void Push(SDL_Event event) const {
        // Window events are addressed here, so WindowEvent needs no id; mouse and key events must
        // carry theirs already. The event is a copy, and the caller's stays unchanged.
        if (event.type == SDL_WINDOWEVENT) event.window.windowID = window->id();
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(id);
        return event;
    }

    std::unique_ptr<Platform::Window> window;
    std::unique_ptr<Platform::GlBackend> backend;
    std::unique_ptr<WindowedPlay> play;
    Platform::ListenerId saves{};
    int saveCount = 0;
};

TEST_F(WindowedPlayTest, OnlyAGameInPlayWithItsClockRunningDrawsAtTheDisplaysRate) {
    ASSERT_TRUE(play->RunFrame());
    Game* game = NQBehaviour::GAME.Get();
    ASSERT_NE(game, nullptr);
    struct Case {
        Game::States state;
        float timeScale;
        bool lowRate;
    };
    // The cases run in sequence on one game, so each also tests the change from the state before
    // it. Playing with a time scale of 0 counts as a still screen and wants the low rate.
    const Case cases[] = {
        {Game::States::Home, 1, true},     {Game::States::Playing, 1, false}, {Game::States::Playing, 0, true},
        {Game::States::Lose, 1, true},     {Game::States::Home, 1, true},     {Game::States::Playing, 1, false},
        {Game::States::Win, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        SCOPED_TRACE(c.timeScale);
        game->SetState(c.state);
        // Set after the state, so that the case's own time scale is the one in force when the
        // frame runs.
        Platform::Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(play->RunFrame());
        EXPECT_EQ(WindowedPlay::LowRateWanted(), c.lowRate);
    }
}

TEST(WindowedPlayRateTest, MenusDropToTheIdleRateOnlyAfterAWhileWithNothingHappening) {
    struct Case {
        bool lowRateWanted;
        double secondsSinceActivity;
        int rate;
    };
    // The limit itself already counts as idle: 0.01 seconds earlier the low rate still holds. When
    // the low rate is not wanted, even 100 quiet seconds leave the display's 60.
    const Case cases[] = {
        {false, 0, 60},
        {false, 100, 60},
        {true, 0, WindowedPlay::LOW_RATE},
        {true, WindowedPlay::IDLE_AFTER_SECONDS - 0.01, WindowedPlay::LOW_RATE},
        {true, WindowedPlay::IDLE_AFTER_SECONDS, WindowedPlay::IDLE_RATE},
        {true, 100, WindowedPlay::IDLE_RATE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowedPlay::FrameRate(c.lowRateWanted, c.secondsSinceActivity, 60), c.rate)
            << c.lowRateWanted << " " << c.secondsSinceActivity;
}

TEST_F(WindowedPlayTest, AnInputEventOrANewScreenCountsAsActivity) {
    // The window's own first events and the first screen are behind us after a few frames.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(play->RunFrame());
    SDL_Delay(300);
    ASSERT_TRUE(play->RunFrame());
    EXPECT_GE(play->SecondsSinceActivity(), 0.3) << "frames alone are not activity";

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = window->id();
    Push(motion);
    ASSERT_TRUE(play->RunFrame());
    EXPECT_LT(play->SecondsSinceActivity(), 0.3);

    // This second wait lets the mouse event grow older than 0.3 seconds, so a smaller value
    // afterwards can only come from the change of screen.
    SDL_Delay(300);
    NQBehaviour::GAME->SetState(Game::States::Playing);
    ASSERT_TRUE(play->RunFrame());
    EXPECT_LT(play->SecondsSinceActivity(), 0.3);
}

TEST_F(WindowedPlayTest, F3ShowsTheFrameTimesWithTheHomeMenusDeliberatelySlowFramesInBlueRatherThanRed) {
    // Waiting after each turn gives the frames their real spacing; without it they would follow
    // one another at once and none would be slowed on purpose. A failed assertion in here leaves
    // only the lambda, not the test.
    const auto turn = [this] {
        ASSERT_TRUE(play->RunFrame());
        play->WaitForNextFrame();
    };
    for (int i = 0; i < 3; ++i) turn();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = window->id();
    key.key.keysym.sym = SDLK_F3;
    Push(key);
    for (int i = 0; i < 8; ++i) turn();
    // The window's first frames, while it starts, are slow for real; the last ones are the menu at its low rate.
    const std::vector<Platform::ScreenRect> rects = play->overlay().Rects(78, 168);
    using Platform::FrameTimeOverlay;
    const Platform::Color blueBar = FrameTimeOverlay::ColorOf(FrameTimeOverlay::Pace::SlowedOnPurpose);
    // Six rectangles follow the last bar: of 20, the last bar is number 13 and the loop below
    // looks at 9 to 13. At least 11 rectangles are needed, or the unsigned index would wrap
    // around.
    const size_t lastBar = rects.size() - 7;  // the marks and the legend's swatches follow the bars
    // A loaded machine may make one of them late for real.
    int blueBars = 0;
    for (size_t i = lastBar - 4; i <= lastBar; ++i) blueBars += rects[i].color == blueBar ? 1 : 0;
    EXPECT_GE(blueBars, 3) << "the last frames were the menu's, slowed on purpose";
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(backend->ReadScreen(width, height, rgba));
    int blue = 0;
    // The graph's corner: the top left of the frame (rows from the top).
    for (int row = 0; row < height * 3 / 10; ++row)
        for (int column = 0; column < width; ++column) {
            // Four bytes a pixel, row after row: at a width of 78, row 2 and column 5 start at
            // byte 644. Blue is the third byte.
            const uint8_t* p = &rgba[static_cast<size_t>((row * width + column) * 4)];
            blue += p[2] > p[0] + 80 && p[2] > 150 ? 1 : 0;
        }
    EXPECT_GE(blue, 3) << "the blue bars are on screen (a pixel wide in this small window)";
}

TEST_F(WindowedPlayTest, LosingTheFocusPausesTheGameWhichHoldsStillUntilTheFocusComesBack) {
    ASSERT_TRUE(play->RunFrame());
    // Taken before the focus is lost, so the comparison below covers both turns, the one that
    // handles the event and the one after it.
    const int64_t framesBefore = Platform::Time::frameCount();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    ASSERT_TRUE(play->RunFrame());
    EXPECT_FALSE(window->focused());
    EXPECT_EQ(saveCount, 1) << "the pause saves the progress";
    EXPECT_FALSE(ADataManager::GetString(GameSaver::fileKey).empty());
    ASSERT_TRUE(play->RunFrame());
    // The loop still returns true while paused; it merely runs no game frame.
    EXPECT_EQ(Platform::Time::frameCount(), framesBefore) << "no frame while paused";

    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    ASSERT_TRUE(play->RunFrame());
    EXPECT_TRUE(window->focused());
    EXPECT_EQ(saveCount, 2) << "resuming saves too";
    // Exactly one frame is added: the turn that brings the focus back also plays, and the paused
    // turns are not made up for.
    EXPECT_EQ(Platform::Time::frameCount(), framesBefore + 1);
    EXPECT_LT(Platform::Time::unscaledDeltaTime(), 0.1f) << "the time away is not a frame's time";
}

TEST_F(WindowedPlayTest, ClosingTheWindowEndsTheLoop) {
    ASSERT_TRUE(play->RunFrame());
    Push(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    // False is the sign to stop; the turn before the event returned true, so the close request is
    // what made the difference.
    EXPECT_FALSE(play->RunFrame());
}

TEST_F(WindowedPlayTest, AQuitFromTheSystemEndsTheLoop) {
    ASSERT_TRUE(play->RunFrame());
    SDL_Event quit{};
    // This event belongs to no window, so Push sends it on as it is.
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(play->RunFrame());
}

}  // namespace
}  // namespace Orvane::App
