#pragma once

namespace Orvane::Platform {

// Size of the surface the game draws on, in pixels. Headless runs use the portrait reference layout.
class Screen {
public:
    static constexpr int REFERENCE_WIDTH = 1248;
    static constexpr int REFERENCE_HEIGHT = 2688;

    static int width();
    static int height();
    // Set by the window backend when the drawable size changes; sizes below 1 pixel are refused.
    static void SetSize(int width, int height);
};

}  // namespace Orvane::Platform
