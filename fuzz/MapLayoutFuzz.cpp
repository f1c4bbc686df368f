// Level layouts: whatever the file holds, building it either refuses it with a message or gives a level whose
// navigation mesh Recast builds without crashing, with the opponent in place.

#include <cstdint>
#include <string>

#include "content/MapBuilder.h"
#include "content/MonsterBuilder.h"
#include "content/StartingDice.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orvane::Platform::Log::SetConsoleEnabled(false);
    // The opponent's hands copy the die templates.
    Orvane::Content::MonsterBuilder::RegisterAll();
    Orvane::Content::StartingDice::RegisterAll();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Orvane::Platform::GameObject> level = Orvane::Content::MapBuilder::Build("MapFuzz", text);
    if (level == nullptr) return 0;
    Orvane::Platform::Scene scene;
    Orvane::Platform::Instantiate(*level);
    // The first frame builds the navigation mesh and starts the opponent.
    scene.Step(1.0f / 60);
    return 0;
}
