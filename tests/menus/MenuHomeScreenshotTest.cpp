/*
 * Runs the game as a separate process that writes a small picture of the home screen, then
 * measures the play button on the pixels. The button is found by colour: from two points on its
 * face the test walks outward until the palette's primary colour ends. The resulting box is
 * compared with general limits for a usable button and with the position and size in the scene's
 * JSON values. Boxes are kept as fractions of the picture, so they can be set against the layout
 * whatever the picture's size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

// The game's picture of its home screen, taken by the program itself with no display, and the scene values it was
// laid out from.
class MenuHomeScreenshotTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;

    void SetUp() override {
        const std::filesystem::path file = data.path() / "home.png";
        const int exitCode = RunGame("--screenshot " + file.string() + " --frames 30 --size " + std::to_string(WIDTH) +
                                     "x" + std::to_string(HEIGHT) + " --data-dir " + (data.path() / "data").string())
                                 .exitCode;
        // Exit code 1 with no picture written is taken as a machine that cannot render, and skips
        // the test; any other failure goes on to the check below and fails.
        if (exitCode == 1 && !std::filesystem::exists(file)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
        ASSERT_EQ(exitCode, 0);
        ASSERT_TRUE(Platform::PngFile::Read(file, width, height, rgba));
        ASSERT_EQ(width, WIDTH);
        std::ifstream values(std::string(ORVANE_RESOURCES_DIR) + "/MainScene.json");
        menus = nlohmann::json::parse(values, nullptr, false).value("menus", nlohmann::json::object());
    }

    struct Pixel {
        int r, g, b;
        int DistanceTo(const Pixel& o) const {
            // The largest difference of the three channels, not their sum: a tolerance of 24 lets
            // red, green and blue each be off by up to 24.
            return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
        }
    };
    // A pixel by column and row from the top left corner.
    Pixel At(int column, int row) const {
        // Rows follow one another with four bytes per pixel, and the alpha byte is left out. In a
        // picture 312 wide, column 2 of row 1 starts at byte (312 + 2) * 4 = 1256.
        const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(column)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The share of the pixels of the box (fractions of the picture from the top left corner) for which `test` holds.
    template <class Test>
    float Share(float x0, float x1, float y0, float y1, Test test) const {
        // The bounds are cut down to whole pixels and the end is exclusive: 0.25 to 0.5 of 312
        // columns covers 78 to 155. A box without pixels gives 0.
        int inside = 0, total = 0;
        for (int row = static_cast<int>(y0 * height); row < static_cast<int>(y1 * height); ++row)
            for (int column = static_cast<int>(x0 * width); column < static_cast<int>(x1 * width); ++column, ++total)
                if (test(At(column, row))) ++inside;
        return total > 0 ? static_cast<float>(inside) / static_cast<float>(total) : 0;
    }
    static Pixel Colour(const nlohmann::json& value) {
        // Channels are stored from 0 to 1 and rounded to the nearest byte, so 0.5 becomes 128.
        return {static_cast<int>(std::lround(255 * value[0].get<float>())),
                static_cast<int>(std::lround(255 * value[1].get<float>())),
                static_cast<int>(std::lround(255 * value[2].get<float>()))};
    }

    TemporaryDirectory data;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    nlohmann::json menus;
};

TEST_F(MenuHomeScreenshotTest, ThePlayButtonShowsLargeInTheLowerMiddleWithItsLabelWhereTheLayoutPutsIt) {
    const Pixel gold = Colour(menus["palette"]["primary"]);
    const auto isButton = [&](const Pixel& p) { return p.DistanceTo(gold) <= 24; };

    // The button's extent, measured on the picture through its centre row and column.
    const nlohmann::json& play = menus["home"]["play"];
    const int centreColumn = static_cast<int>(play["anchor"][0].get<float>() * WIDTH);
    // The anchor counts from the bottom and picture rows from the top, hence the flip: an anchor
    // of 0.25 lies at row 504 of 672.
    const int centreRow = static_cast<int>((1 - play["anchor"][1].get<float>()) * height);
    // Probes on the face either side of the label.
    const int probe = centreColumn - WIDTH / 8;
    ASSERT_TRUE(isButton(At(probe, centreRow))) << "the button's face beside its label";
    ASSERT_TRUE(isButton(At(centreColumn + WIDTH / 8, centreRow)));
    // The walk to the left and right begins at the two probes, outside the label, and the walk up
    // and down runs along the left probe's column. Dark letters in the middle therefore cannot end
    // it early.
    int left = probe, right = centreColumn + WIDTH / 8, top = centreRow, bottom = centreRow;
    while (left > 0 && isButton(At(left - 1, centreRow))) --left;
    while (right < width - 1 && isButton(At(right + 1, centreRow))) ++right;
    while (top > 0 && isButton(At(probe, top - 1))) --top;
    while (bottom < height - 1 && isButton(At(probe, bottom + 1))) ++bottom;

    // The last matching column and row belong to the button, so one is added to get its far edge:
    // columns 78 to 233 are 156 wide, or 0.5 of 312.
    const float x0 = static_cast<float>(left) / width, x1 = static_cast<float>(right + 1) / width;
    const float y0 = static_cast<float>(top) / height, y1 = static_cast<float>(bottom + 1) / height;
    EXPECT_NEAR((x0 + x1) / 2, 0.5f, 0.02f) << "centred";
    EXPECT_GT((y0 + y1) / 2, 0.5f) << "in the lower half, under the thumb";
    EXPECT_LT((y0 + y1) / 2, 0.78f) << "above the hands";
    EXPECT_GT(x1 - x0, 0.4f) << "a large target";
    EXPECT_GT((y1 - y0) * height / width, 0.15f) << "tall enough for a thumb";
    // Where the layout says, at the size it says.
    EXPECT_NEAR(x1 - x0, play["size"][0].get<float>() / 1248, 0.02f);
    // The layout is 1248 by 2688 units, four times the picture each way, so a width of 624 units
    // should measure 0.5. The tolerances allow about six pixels.
    EXPECT_NEAR(y1 - y0, play["size"][1].get<float>() / 2688, 0.01f);

    EXPECT_GT(Share(x0, x1, y0, y1, isButton), 0.6f) << "a solid button";
    const float w = x1 - x0, h = y1 - y0;
    // Looks at the middle half of the width and the middle 40 percent of the height, and counts a
    // pixel as label when its three channels add up to less than 200.
    EXPECT_GT(Share(x0 + 0.25f * w, x1 - 0.25f * w, y0 + 0.3f * h, y1 - 0.3f * h,
                    [](const Pixel& p) { return p.r + p.g + p.b < 200; }),
              0.1f)
        << "its dark label";
    EXPECT_LT(Share(x0, x1, y0 - 0.04f, y0 - 0.01f, isButton), 0.02f) << "nothing of it above";
}

}  // namespace
}  // namespace Orvane::Testing
