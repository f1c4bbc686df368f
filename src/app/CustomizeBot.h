#pragma once

#include <functional>

namespace Orvane::Platform {
class Scene;
}

namespace Orvane::App {

// Between two games, now and then, the bot opens the customization screen from Home and, on each page, drags the
// strongest item it can afford onto a face picked at random, as a person would: taps on the buttons, a press, a drag
// and a lift over the cells, with frames going by in between. Randomness comes from the game's shared generator.
class CustomizeBot {
public:
    static constexpr float CUSTOMIZE_CHANCE = 0.35f;

    // Customizes when the draw says so; `step` runs one frame. Leaves the game at Home.
    static void MaybeCustomize(Platform::Scene& scene, const std::function<void()>& step);
    // Opens the screen, equips on both pages and leaves.
    static void Customize(Platform::Scene& scene, const std::function<void()>& step);
};

}  // namespace Orvane::App
