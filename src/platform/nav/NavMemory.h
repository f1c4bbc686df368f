#pragma once

#include <cstddef>

namespace Orvane::Platform::NavMemory {

// Routes Recast's and Detour's allocations through counting functions. Runs before the first mesh is built, so
// that every block the libraries take is counted; calling it again does nothing.
void Install();
// Blocks Recast and Detour hold right now: meshes, queries, crowds, paths. Back to its earlier value once what was
// built has been torn down.
size_t OutstandingBlocks();

}  // namespace Orvane::Platform::NavMemory
