#pragma once

#include <functional>
#include <string>

namespace Orvane::Platform {
class Scene;
}

namespace Orvane::App {

// Headless runs step every frame by the same fixed delta, so that every run can be repeated.
constexpr float HEADLESS_FRAME = 1.0f / 60.0f;

// Starts the service layer, then builds the main scene with no window over the progress store in `dataDir` (empty: the
// default data directory; when given, the player's settings file is read from there too), lets `play` run it, then
// quits the way the game always quits (quit hooks, progress saved). Returns what `play` returns, or 1 (with the reason
// on stderr) when the data directory or the game's content is unusable, or when `progressMustBeSaved` and the progress
// could not all be saved.
int RunInHeadlessScene(const std::string& dataDir, const std::function<int(Platform::Scene&)>& play,
                       bool progressMustBeSaved = false);

}  // namespace Orvane::App
