#include "platform/input/Haptics.h"

#include <SDL2/SDL.h>

#include <array>

#include "platform/base/Log.h"

namespace Orvane::Platform {

namespace {
std::vector<HapticPreset> playedPresets;
bool reachedGamepad = false;
SDL_GameController* gamepad = nullptr;

// Impacts grow in strength and length from soft to rigid; the notifications are shaped so that they can be told
// apart by feel: a success is light and short, a warning medium and long, a failure heavy.
constexpr std::array<Rumble, 9> RUMBLES{{
    {6000, 9000, 40},      // SoftImpact
    {10000, 16000, 50},    // LightImpact
    {22000, 26000, 70},    // MediumImpact
    {42000, 30000, 100},   // HeavyImpact
    {60000, 20000, 60},    // RigidImpact
    {52000, 12000, 260},   // Failure
    {0, 12000, 25},        // Selection
    {8000, 30000, 120},    // Success
    {30000, 30000, 200},   // Warning
}};

constexpr std::array<std::string_view, 9> NAMES{"SoftImpact", "LightImpact", "MediumImpact", "HeavyImpact", "RigidImpact",
                                                "Failure",    "Selection",   "Success",      "Warning"};

SDL_GameController* Gamepad() {
    if (gamepad != nullptr && SDL_GameControllerGetAttached(gamepad) == SDL_TRUE) return gamepad;
    if (gamepad != nullptr) {
        SDL_GameControllerClose(gamepad);
        gamepad = nullptr;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return nullptr;
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (SDL_IsGameController(index) != SDL_TRUE) continue;
        gamepad = SDL_GameControllerOpen(index);
        if (gamepad != nullptr) {
            Log::Info("input", std::string("rumble on ") + SDL_GameControllerName(gamepad));
            return gamepad;
        }
    }
    return nullptr;
}
}  // namespace

Rumble Haptics::RumbleOf(HapticPreset preset) { return RUMBLES[static_cast<size_t>(preset)]; }
std::string_view Haptics::NameOf(HapticPreset preset) { return NAMES[static_cast<size_t>(preset)]; }

void Haptics::Play(HapticPreset preset) {
    playedPresets.push_back(preset);
    reachedGamepad = false;
    SDL_GameController* target = Gamepad();
    if (target == nullptr) return;
    const Rumble rumble = RumbleOf(preset);
    reachedGamepad = SDL_GameControllerRumble(target, rumble.low, rumble.high, rumble.milliseconds) == 0;
}

const std::vector<HapticPreset>& Haptics::played() { return playedPresets; }
void Haptics::ClearPlayed() { playedPresets.clear(); }
bool Haptics::lastReachedGamepad() { return reachedGamepad; }

}  // namespace Orvane::Platform
