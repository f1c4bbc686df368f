#include "app/ThrowAim.h"

#include <algorithm>
#include <cmath>

#include "dice/CustomGravity.h"
#include "dice/Dice.h"
#include "dice/Player.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Orvane::App {

using Platform::Vector2;
using Platform::Vector3;

namespace {
// Long enough for the highest throw to come down from above the camera.
constexpr int MAX_STEPS = 1000;
constexpr float SCAN_STEP = 8;  // pixels between the forward drags tried
constexpr int REFINEMENTS = 3;

Vector3 Horizontal(const Vector3& v) { return Vector3(v.x, 0, v.z); }

Vector3 LaunchVelocity(const ThrowFlight& flight, Vector2 drag) {
    const Vector3 force = Player::ThrowForce(drag / Player::ScreenScale());
    const Vector3 world = flight.cameraRight * force.x + Vector3::up() * force.y + flight.cameraForward * force.z;
    return world * (flight.step / flight.mass);
}
}  // namespace

ThrowFlight FlightOf(const Dice& dice, const Platform::Camera& camera) {
    ThrowFlight flight;
    flight.start = dice.transform()->position();
    flight.cameraRight = camera.transform()->right();
    flight.cameraForward = camera.transform()->forward();
    flight.step = Platform::Time::fixedDeltaTime();
    const auto* body = dice.GetComponent<Platform::Rigidbody>();
    const auto* world = Platform::Scene::Active()->FindSystem<Platform::PhysicsWorld>();
    if (body == nullptr || body->useGravity())
        flight.gravity = world != nullptr ? world->gravity() : Platform::PhysicsWorld::DEFAULT_GRAVITY;
    if (const auto* pull = dice.GetComponent<CustomGravity>()) flight.gravity += Vector3::down() * pull->Gravity();
    if (body != nullptr) {
        flight.mass = body->mass();
        flight.drag = body->drag();
    }
    return flight;
}

Vector3 PredictLanding(const ThrowFlight& flight, Vector2 drag, float height) {
    Vector3 position = flight.start;
    Vector3 velocity = LaunchVelocity(flight, drag);
    Vector3 highest = position;
    const float damping = 1 / (1 + flight.drag * flight.step);
    for (int i = 0; i < MAX_STEPS; ++i) {
        // The launch force and the first step's gravity act together, like every later step's.
        velocity = (velocity + flight.gravity * flight.step) * damping;
        const Vector3 next = position + velocity * flight.step;
        if (next.y <= height && velocity.y < 0) {
            const float t = position.y > next.y ? (position.y - height) / (position.y - next.y) : 0;
            return Vector3::LerpUnclamped(position, next, std::clamp(t, 0.0f, 1.0f));
        }
        position = next;
        if (position.y > highest.y) highest = position;
    }
    return highest;
}

Vector2 DragToLandOn(const ThrowFlight& flight, const Vector3& target, Vector2 maxDrag) {
    const Vector3 forward = Horizontal(flight.cameraForward).normalized();
    const Vector3 right = Horizontal(flight.cameraRight).normalized();
    Vector2 drag(0, 0);
    for (int pass = 0; pass < REFINEMENTS; ++pass) {
        // Forward: the smallest drag up the screen whose landing is nearest to the target's distance. The range
        // peaks and falls again for steep throws, so the scan keeps the first of equal misses.
        float bestMiss = INFINITY;
        float bestY = 0;
        for (float y = 0; y <= maxDrag.y; y += SCAN_STEP) {
            const Vector3 landing = PredictLanding(flight, {drag.x, y}, target.y);
            const float miss = std::abs(Vector3::Dot(landing - target, forward));
            if (miss < bestMiss) {
                bestMiss = miss;
                bestY = y;
            }
        }
        drag.y = bestY;
        // Sideways the landing moves in proportion to the drag.
        const Vector3 here = PredictLanding(flight, drag, target.y);
        const Vector3 nudged = PredictLanding(flight, {drag.x + 1, drag.y}, target.y);
        const float perPixel = Vector3::Dot(nudged - here, right);
        if (std::abs(perPixel) > 1e-6f) drag.x -= Vector3::Dot(here - target, right) / perPixel;
        drag.x = std::clamp(drag.x, -maxDrag.x, maxDrag.x);
    }
    return drag;
}

}  // namespace Orvane::App
