#pragma once

#include "app/CommandLine.h"

namespace Orvane::App {

// Builds the main scene, runs the requested frames with the fixed headless delta, prints one JSON line with the game
// state and level, and quits the way the game always quits (quit hooks, progress saved). Returns the exit code.
int RunHeadless(const Options& options);

}  // namespace Orvane::App
