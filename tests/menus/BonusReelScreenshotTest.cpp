#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/prefs/Preferences.h"
#include "platform/render/PngFile.h"
#include "progression/ADataManager.h"
#include "support/GameProcess.h"
#include "support/TemporaryDirectory.h"

namespace Orvane::Testing {
namespace {

// The game's own picture of Home at level 3, taken with no display: the reel's camera draws its dice into the texture
// the bonus menu shows.
class BonusReelScreenshotTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 312, HEIGHT = 672;
    // Where the reel and the claim button sit on the picture (fractions from the top left), from the menu's layout.
    static constexpr float REEL_X0 = 0.3f, REEL_X1 = 0.7f, REEL_Y0 = 0.3f, REEL_Y1 = 0.48f;
    static constexpr float CLAIM_X0 = 0.3f, CLAIM_X1 = 0.7f, CLAIM_Y0 = 0.6f, CLAIM_Y1 = 0.62f;

    struct Picture {
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        // The share of the box's pixels for which `test(r, g, b)` holds.
        template <class Test>
        float Share(float x0, float x1, float y0, float y1, Test test) const {
            int inside = 0, total = 0;
            for (int row = static_cast<int>(y0 * height); row < static_cast<int>(y1 * height); ++row)
                for (int column = static_cast<int>(x0 * width); column < static_cast<int>(x1 * width); ++column) {
                    const size_t i = (static_cast<size_t>(row) * static_cast<size_t>(width) + column) * 4;
                    ++total;
                    if (test(rgba[i], rgba[i + 1], rgba[i + 2])) ++inside;
                }
            return total > 0 ? static_cast<float>(inside) / static_cast<float>(total) : 0;
        }
    };

    // The frame after `frames` frames of the same first launch.
    bool Shoot(int frames, Picture& picture) {
        const std::filesystem::path file = data.path() / ("home" + std::to_string(frames) + ".png");
        // Each shot is a first launch on saved progress at level 3.
        const std::filesystem::path progress = data.path() / ("data" + std::to_string(frames));
        std::filesystem::create_directories(progress);
        Platform::Preferences::Shared().Open(progress);
        ADataManager::SetInt("LEVEL", 3);
        Platform::Preferences::Shared().Close();
        const int exitCode = RunGame("--screenshot " + file.string() + " --frames " + std::to_string(frames) +
                                     " --size " + std::to_string(WIDTH) + "x" + std::to_string(HEIGHT) +
                                     " --data-dir " + progress.string())
                                 .exitCode;
        if (exitCode == 1 && !std::filesystem::exists(file)) return false;
        EXPECT_EQ(exitCode, 0);
        EXPECT_TRUE(Platform::PngFile::Read(file, picture.width, picture.height, picture.rgba));
        return true;
    }

    static bool IsPlate(int r, int g, int b) { return r > 170 && g > 170 && b > 170; }
    static bool IsReelBackground(int r, int g, int b) { return r < 50 && g < 50 && b > 25 && b < 70 && b > r; }
    static bool IsGold(int r, int g, int b) { return r > 200 && g > 160 && b < 100; }

    TemporaryDirectory data;
};

TEST_F(BonusReelScreenshotTest, MidSpinTheReelShowsItsDiceAndNoClaimYetThenStopsWithTheClaimButton) {
    Picture spinning, stopped;
    if (!Shoot(5, spinning)) GTEST_SKIP() << "no OpenGL 3.3 context on this machine";
    ASSERT_EQ(spinning.width, WIDTH);
    EXPECT_GT(spinning.Share(REEL_X0, REEL_X1, REEL_Y0, REEL_Y1, IsReelBackground), 0.3f)
        << "the reel's own camera clears its texture to its background";
    EXPECT_GT(spinning.Share(REEL_X0, REEL_X1, REEL_Y0, REEL_Y1, IsPlate), 0.05f) << "its dice show, lit";
    EXPECT_LT(spinning.Share(CLAIM_X0, CLAIM_X1, CLAIM_Y0, CLAIM_Y1, IsGold), 0.05f) << "no claim while it spins";

    ASSERT_TRUE(Shoot(60, stopped));
    EXPECT_GT(stopped.Share(REEL_X0, REEL_X1, REEL_Y0, REEL_Y1, IsPlate), 0.05f);
    EXPECT_GT(stopped.Share(CLAIM_X0, CLAIM_X1, CLAIM_Y0, CLAIM_Y1, IsGold), 0.5f) << "the claim button once stopped";
}

}  // namespace
}  // namespace Orvane::Testing
