// Heap allocations per frame of the 200-monster fight, over 1000 frames: the battle benchmark's fight and the arena
// workload's (per-frame target choice, obstacles, dice volleys). Every allocation in the process is counted,
// the engine libraries' (physics, navigation) included, by standing in for the C allocator.
//
//   orvane_battle_allocations [--frames F] [--monsters N]

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Log.h"
#include "support/BattleFight.h"

extern "C" {
// glibc's own entry points, declared by hand because no header offers them. The replacements below
// must forward to these names: calling plain malloc there would call the replacement again without
// end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
}

namespace {
// Constant-initialised, so it is ready even when a static constructor allocates before main.
// Relaxed order is enough, since only the number matters and no other data is published through
// it.
std::atomic<long> allocations{0};
}  // namespace

extern "C" {
// free is not replaced: the blocks still come from glibc's heap, so its own free takes them back.
// Frees are not counted either, so the figure is calls made, not blocks held.
void* malloc(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// One call counts as one allocation even when the block shrinks or grows in place.
void* realloc(void* pointer, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(pointer, size);
}
void* memalign(size_t alignment, size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
// Goes through the memalign above, which does the counting, so a call here counts once.
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
// Reports failure through the return value, unlike the other functions, which return null.
int posix_memalign(void** result, size_t alignment, size_t size) {
    *result = memalign(alignment, size);
    return *result != nullptr ? 0 : 12;  // ENOMEM
}
}

namespace {

using Orvane::Bench::BattleFight;
using Orvane::Bench::FightSettings;

void Count(const char* name, const FightSettings& settings, int frames) {
    // Built before the first reading of the counter, so the cost of setting up the fight stays out
    // of the figures.
    BattleFight fight(settings);
    long total = 0, most = 0;
    int withoutAny = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The two readings enclose nothing but the frame. Frames that make 0, 3, 0 and 5
        // allocations give a total of 8, a mean of 2.0, a most of 5 and 2 of 4 frames without any.
        const long before = allocations.load(std::memory_order_relaxed);
        fight.Frame();
        const long made = allocations.load(std::memory_order_relaxed) - before;
        total += made;
        most = std::max(most, made);
        withoutAny += made == 0 ? 1 : 0;
    }
    std::printf("%-16s %5d monsters: %8.1f allocations per frame (most %ld), %d of %d frames without any\n", name,
                settings.monsters, static_cast<double>(total) / frames, most, withoutAny, frames);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 1000;
    int monsters = 200;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--frames" || option == "--monsters") && i + 1 < argc) {
            // The floor of 2 holds for both options, so text that atoi reads as 0 becomes 2, and
            // Count never divides by zero frames.
            const int value = std::max(2, std::atoi(argv[++i]));
            (option == "--frames" ? frames : monsters) = value;
        } else {
            std::fprintf(stderr, "usage: orvane_battle_allocations [--frames F] [--monsters N]\n");
            return 2;
        }
    }
    Orvane::Platform::Log::SetMinimumLevel(Orvane::Platform::LogLevel::Error);
    FightSettings battle;
    battle.monsters = monsters;
    Count("battle bench", battle, frames);
    // A copy, so both fights have the same number of monsters and differ only in the fields set
    // below.
    FightSettings workload = battle;
    workload.obstacles = true;
    workload.volleys = true;
    workload.retargetEveryFrame = true;
    workload.monsterSpeed = 3.5f;
    workload.perRow = 40;
    Count("arena workload", workload, frames);
    return 0;
}
