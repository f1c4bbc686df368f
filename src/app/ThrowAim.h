#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Orvane {
class Dice;
namespace Platform {
class Camera;
}
}  // namespace Orvane

namespace Orvane::App {

// The flight of a held die thrown by a drag: the aimed throw's force (from the player's drag mapping) acts over one
// physics step, then gravity and linear drag act step by step, as the physics world integrates a body.
struct ThrowFlight {
    Platform::Vector3 start;
    Platform::Vector3 cameraRight;
    Platform::Vector3 cameraForward;
    // World gravity plus the die's own extra pull, as an acceleration.
    Platform::Vector3 gravity;
    float mass = 1;
    float drag = 0;
    float step = 0.02f;
};

// The flight of `dice`, held in a hand, thrown by a drag on the screen of `camera`, in the active scene.
ThrowFlight FlightOf(const Dice& dice, const Platform::Camera& camera);

// Where the die comes down to `height` when the finger is dragged by `drag` screen pixels; the highest point reached if it
// never comes down that low.
Platform::Vector3 PredictLanding(const ThrowFlight& flight, Platform::Vector2 drag, float height);

// The drag (screen pixels, upward drags up to `maxDrag.y`, sideways within ±`maxDrag.x`) whose landing comes closest to
// `target` on the ground; a target beyond the longest throw gets the longest throw toward it.
Platform::Vector2 DragToLandOn(const ThrowFlight& flight, const Platform::Vector3& target, Platform::Vector2 maxDrag);

}  // namespace Orvane::App
