#pragma once

#include "platform/scene/Component.h"

namespace Orvane::Platform {

// While enabled, what the object's descendants draw is clipped to the object's rectangle on screen, and they take no
// pointers outside it (the viewport of a scroll view).
class RectMask2D final : public Component {};

}  // namespace Orvane::Platform
