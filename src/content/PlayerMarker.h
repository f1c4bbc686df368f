#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Transform.h"

namespace Orvane::Content {

// The label over the player's own character on the in-game overlay: "YOU" (its language key) on a band of the
// player's colour, pointing down at the character wherever the camera shows it.
class PlayerMarker {
public:
    static constexpr const char* KEY = "PLAYER_YOU";

    static void Build(Platform::Transform& canvas, Platform::Transform& character, const Platform::Color& color);
};

}  // namespace Orvane::Content
