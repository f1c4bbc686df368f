// The monster roster: whatever the file holds, it is refused with a message or every monster in it is within the
// ranges the game relies on.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/MonsterRoster.h"
#include "platform/base/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orvane::Platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto roster = Orvane::Content::MonsterRoster::Parse(std::string(reinterpret_cast<const char*>(data), size));
    if (!roster) return 0;
    for (const Orvane::Content::MonsterSpec& spec : *roster) {
        const bool sane = spec.key >= 0 && spec.radius > 0 && spec.radius <= 2 && spec.speed > 0 && spec.hp > 0 &&
                          spec.difficulty >= 0 && spec.difficulty <= 5 && spec.damages >= 0 && spec.look.size > 0 &&
                          (spec.look.eyes == 1 || spec.look.eyes == 2) && spec.look.hover >= 0 && spec.look.hover <= 2;
        if (!sane) {
            std::fprintf(stderr, "roster: monster \"%s\" was accepted out of range\n", spec.name.c_str());
            std::abort();
        }
    }
    return 0;
}
