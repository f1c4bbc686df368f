/*
 * Reads back the icon files the build produced and judges each by its pixels: size, transparent
 * corners, a solid centre, and the shares of solid, light and blue pixels. The shares are compared
 * with the icon's own area, so the same limits serve from 16 to 512 pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/PngFile.h"

namespace Orvane {
namespace {

struct Pixel {
    int r, g, b, a;
};

struct Icon {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Pixels are stored row by row, four bytes each: in a 16-wide icon, (3, 2) starts at byte (2 *
    // 16 + 3) * 4 = 140. Both coordinates must lie inside the icon.
    Pixel At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// The icons the build drew for the desktop's icon theme: the die on a transparent square, its pips in the game's blue.
TEST(IconGenTest, TheThemeHasTheDieAtEverySizeADesktopAsksFor) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        SCOPED_TRACE(size);
        const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path file =
            std::filesystem::path(ORVANE_ICON_DIR) / sizeName / "apps" / (std::string(ORVANE_APP_ID) + ".png");
        Icon icon;
        ASSERT_TRUE(Platform::PngFile::Read(file, icon.width, icon.height, icon.rgba)) << file;
        ASSERT_EQ(icon.width, size);
        ASSERT_EQ(icon.height, size);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}}) {
            EXPECT_EQ(icon.At(x, y).a, 0) << "corner " << x << "," << y;
        }
        EXPECT_EQ(icon.At(size / 2, size / 2).a, 255);
        int opaque = 0, blue = 0, light = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const Pixel p = icon.At(x, y);
                // Shadow and blended edge pixels are not fully opaque and stay out of all three
                // counts.
                if (p.a < 255) continue;
                ++opaque;
                // The margin of 60 leaves out the die's dark outline, which is bluish too but by
                // only about 38.
                if (p.b > p.r + 60) ++blue;
                if (p.r > 200 && p.g > 200 && p.b > 190) ++light;
            }
        }
        // Multiplying before dividing matters in whole numbers: at size 16 the limits are 256 * 4
        // / 10 = 102 and 256 * 9 / 10 = 230, whereas 4 / 10 alone would be 0.
        const int area = size * size;
        EXPECT_GT(opaque, area * 4 / 10) << "the die fills most of the square";
        EXPECT_LT(opaque, area * 9 / 10) << "with room around it";
        EXPECT_GT(light, opaque / 4) << "a white die";
        EXPECT_GT(blue, 0) << "with blue pips";
        EXPECT_LT(blue, opaque / 4);
    }
}

}  // namespace
}  // namespace Orvane
