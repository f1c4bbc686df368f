#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Orvane::Platform {

// The haptic presets the game asks for.
enum class HapticPreset : uint8_t {
    SoftImpact,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    Failure,
    Selection,
    Success,
    Warning,
};

// One preset as rumble: the strength of the heavy (low-frequency) and light (high-frequency) motors, 0 to 65535,
// for a length in milliseconds.
struct Rumble {
    uint16_t low = 0;
    uint16_t high = 0;
    uint32_t milliseconds = 0;
};

// Haptic feedback played as rumble on the first connected gamepad (SDL's game controllers); nothing without one.
// Gamepads are looked for only once SDL runs for a window, so a headless run never opens input devices. Every preset
// asked for is kept, for tests.
class Haptics {
public:
    static Rumble RumbleOf(HapticPreset preset);
    static std::string_view NameOf(HapticPreset preset);

    static void Play(HapticPreset preset);
    static const std::vector<HapticPreset>& played();
    static void ClearPlayed();
    // The rumble went to a gamepad.
    static bool lastReachedGamepad();
};

}  // namespace Orvane::Platform
