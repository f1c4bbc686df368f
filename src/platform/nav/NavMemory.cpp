/*
 * Counts the blocks Recast and Detour hold by giving both libraries the same thin wrappers around
 * malloc and free, which share one atomic counter.
 */
#include "platform/nav/NavMemory.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <atomic>
#include <cstdlib>

namespace Orvane::Platform::NavMemory {

namespace {
std::atomic<size_t> outstanding{0};
bool installed = false;

void* Allocate(size_t size) {
    void* block = std::malloc(size);
    if (block != nullptr) ++outstanding;
    return block;
}
void Free(void* block) {
    // Null is not counted down, just as Allocate does not count a failed malloc.
    if (block == nullptr) return;
    --outstanding;
    std::free(block);
}
void* AllocateForDetour(size_t size, dtAllocHint) { return Allocate(size); }
void* AllocateForRecast(size_t size, rcAllocHint) { return Allocate(size); }
}  // namespace

void Install() {
    if (installed) return;
    installed = true;
    dtAllocSetCustom(AllocateForDetour, Free);
    rcAllocSetCustom(AllocateForRecast, Free);
}

size_t OutstandingBlocks() { return outstanding.load(); }

}  // namespace Orvane::Platform::NavMemory
