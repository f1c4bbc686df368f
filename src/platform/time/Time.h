#pragma once

#include "platform/time/Clock.h"

namespace Orvane::Platform {

// The active scene's clocks, for game code that reads time the way a frame-driven engine offers it.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
};

}  // namespace Orvane::Platform
