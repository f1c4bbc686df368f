// Dice face sets: whatever the file holds, it is refused with a reason or gives a set of known sprites.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/DiceDataAssets.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"

// Runs once, before any input. The sprites registered here stay available to every input, so a
// face set can name art that exists.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orvane::Platform::Log::SetConsoleEnabled(false);
    for (const char* path : {"Sprites/Monsters/Goblin", "Sprites/Monsters/Slime"})
        Orvane::Platform::Resources::AddAsset(
            path, std::make_unique<Orvane::Platform::Sprite>(path, 1, 1, std::vector<uint8_t>(4, 255)));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    // The input is not null-terminated, so the view carries its length.
    const auto faces = Orvane::Content::DiceDataAssets::Parse(
        "Fuzz", std::string_view(reinterpret_cast<const char*>(data), size), error);
    // A refusal has to fill in the error text; aborting is what makes the fuzzer record the input
    // as a failure.
    if (faces == nullptr && error.empty()) {
        std::fprintf(stderr, "dice faces: refused without a reason\n");
        std::abort();
    }
    // An accepted set must hold at least one face.
    if (faces != nullptr && faces->GetArraySprites().empty()) {
        std::fprintf(stderr, "dice faces: accepted with no face\n");
        std::abort();
    }
    return 0;
}
