#pragma once

#include "app/CommandLine.h"

namespace Orvane::App {

// Opens the window and plays the main scene until the window closes, then quits the way the game always quits (quit
// hooks, progress saved). With --screenshot, draws the requested frames offscreen instead and writes the last one as a
// PNG. Returns the exit code: 1 when no window, no OpenGL 3.3 or no content can be had.
int RunWindowed(const Options& options);

}  // namespace Orvane::App
