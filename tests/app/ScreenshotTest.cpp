/*
 * Checks the game's screenshot mode from outside and its window options from inside. The picture
 * tests run the game as a child process, read the PNG it leaves and examine size, opacity and
 * colours; they are skipped where no OpenGL context can be made. Further tests cover the message
 * given when drawing is impossible and the command line parser, which is called directly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "RenderPicture.h"
#include "app/CommandLine.h"
#include "platform/render/PngFile.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::App {
namespace {

int ExitCodeOf(const std::string& arguments) { return Testing::RunGame(arguments).exitCode; }

TEST(ScreenshotTest, TheGameTakesAPictureOfItselfWithNoDisplay) {
    Testing::TemporaryDirectory data;
    // The shots folder is not created here: the game has to make it before it can write the
    // picture.
    const std::filesystem::path file = data.path() / "shots" / "arena.png";
    const int exitCode = ExitCodeOf("--screenshot " + file.string() + " --frames 3 --size 156x336 --data-dir " +
                             (data.path() / "data").string());
    // Exit code 1 with no file is taken as a machine that cannot draw. Any other failure, or code
    // 1 with a file present, goes on to the assertion and fails.
    if (exitCode == 1 && !std::filesystem::exists(file)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    ASSERT_EQ(exitCode, 0);
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(Platform::PngFile::Read(file, width, height, rgba));
    EXPECT_EQ(width, 156);
    EXPECT_EQ(height, 336);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < rgba.size(); i += 4) {
        // Packs a pixel into one number so that the set counts distinct colours: 0x12, 0x34, 0x56
        // becomes 0x123456. Alpha is left out of it and must be fully opaque for every pixel.
        colours.insert(uint32_t{rgba[i]} << 16 | uint32_t{rgba[i + 1]} << 8 | rgba[i + 2]);
        ASSERT_EQ(rgba[i + 3], 255);
    }
    EXPECT_GT(colours.size(), 20u) << "a picture, not one flat colour";
}

using Picture = Testing::RenderPicture;

TEST(ScreenshotTest, AGameShowsTheArenaTheDiceInHandAndTheOverlay) {
    Testing::TemporaryDirectory data;
    const std::filesystem::path file = data.path() / "game.png";
    const int exitCode = ExitCodeOf("--screenshot " + file.string() + " --frames 10 --size 312x672 --data-dir " +
                                 (data.path() / "data").string());
    if (exitCode == 1 && !std::filesystem::exists(file)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    ASSERT_EQ(exitCode, 0);
    Picture picture;
    ASSERT_TRUE(Platform::PngFile::Read(file, picture.width, picture.height, picture.rgba));
    const nlohmann::json overlay = Testing::MainSceneSettings().value("overlay", nlohmann::json::object());
    // Checked before any lookup, since the overlay is const and a missing key must not be indexed.
    for (const char* key : {"clockTrackColor", "monsterClock", "buffClock"}) ASSERT_TRUE(overlay.contains(key)) << key;
    // Nothing is drawn in the top left corner but the clear colour.
    const Picture::Pixel background = picture.At(0, 0);

    // The player's character, its bar and its marker stand in the middle too.
    EXPECT_GT(picture.Share(0.1f, 0.9f, 0.45f, 0.7f, [](const Picture::Pixel& p) { return p.IsFloor(); }), 0.5f)
        << "the arena's floor fills the middle of the screen";
    // Stricter than IsWhite, which already accepts channels above 220.
    const auto white = [](const Picture::Pixel& p) { return p.r > 230 && p.g > 230 && p.b > 230; };
    EXPECT_GT(picture.Share(0.4f, 0.6f, 0, 0.08f, white), 0.02f) << "the level label";
    // One region for each hand, from 0.15 to 0.40 and from 0.60 to 0.85 of the width. At 312x672
    // each is 78 by 134 pixels, so the 5 percent asked for is about 523 pixels that are neither
    // floor nor background.
    for (const float x : {0.15f, 0.6f}) {
        SCOPED_TRACE(x);
        EXPECT_GT(picture.Share(x, x + 0.25f, 0.7f, 0.9f,
                                [&](const Picture::Pixel& p) { return !p.IsFloor() && p.DistanceTo(background) > 40; }),
                  0.05f)
            << "a die in hand in the bottom band";
    }
    for (const char* clock : {"monsterClock", "buffClock"}) {
        SCOPED_TRACE(clock);
        const float x = overlay[clock][0].get<float>(), y = 1 - overlay[clock][1].get<float>();
        // The clocks lie over the near floor, seen beside them toward the middle.
        const Picture::Pixel expected = Testing::ClockTrackOver(overlay, picture.At(x < 0.5f ? x + 0.1f : x - 0.1f, y));
        // DistanceTo takes the largest difference among the channels, so red, green and blue must
        // each be within 12 of the blended colour.
        EXPECT_LE(picture.At(x, y).DistanceTo(expected), 12) << "the hand's clock, idle until the first throw";
    }
}

TEST(ScreenshotTest, WithoutOpenGlTheGameSaysWhyAndExitsWithOne) {
    Testing::TemporaryDirectory data;
    const std::filesystem::path file = data.path() / "never.png";
    // SDL's dummy driver has no OpenGL at all.
    const Testing::GameRun run = Testing::RunGame("--screenshot " + file.string() + " --data-dir " + data.path().string(),
                                                  "SDL_VIDEODRIVER=dummy", Testing::GameStderr::Capture);
    // The exit code, the message and the absent file are checked together: a run that cannot draw
    // must leave no picture behind.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot draw: cannot open a window with OpenGL"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ScreenshotTest, WindowOptionsAreReadAndCheckedTogether) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // a part of it; empty: accepted
    };
    // The cases cover a malformed or missing value as well as options that are valid alone but not
    // together, such as a screenshot in headless mode.
    const Case cases[] = {
        {{"--size", "1248x2688", "--fullscreen"}, ""},
        {{"--screenshot", "a.png", "--frames", "3"}, ""},
        {{"--size", "12x2688"}, "--size"},
        {{"--size", "1248"}, "--size"},
        {{"--size", "axb"}, "--size"},
        {{"--size"}, "needs a value"},
        {{"--windowed", "--fullscreen"}, "exclude"},
        {{"--headless", "--screenshot", "a.png"}, "--headless"},
        {{"--screenshot", ""}, "file name"},
    };
    for (const Case& c : cases) {
        const ParseResult parsed = ParseCommandLine(c.arguments);
        // Accepted lines need their own branch: an empty string is found in any text, so the
        // search below would pass whatever the error was.
        if (c.error.empty()) EXPECT_EQ(parsed.error, "") << c.arguments[0];
        else EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.arguments[0] << ": " << parsed.error;
    }
    const ParseResult sized = ParseCommandLine({"--size", "300x650", "--screenshot", "x.png", "--frames", "4"});
    EXPECT_EQ(sized.options.width, 300);
    EXPECT_EQ(sized.options.height, 650);
    EXPECT_EQ(sized.options.screenshot, "x.png");
    EXPECT_TRUE(sized.options.framesGiven);
    // A refused command line ends with code 2, which sets it apart from the 1 of a run that
    // started and could not draw.
    EXPECT_EQ(ExitCodeOf("--size 10x10"), 2);
}

}  // namespace
}  // namespace Orvane::App
