#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace Orvane::Platform {
class GameObject;
class Sprite;
}  // namespace Orvane::Platform

namespace Orvane {

// One unlock step: at this unlock level these objects unlock; the picture shows the step on the win screen's bar.
struct UnlockData {
    int level = 0;
    std::vector<Platform::Ref<Platform::GameObject>> features;
    Platform::Ref<Platform::Sprite> sprite;
};

}  // namespace Orvane
