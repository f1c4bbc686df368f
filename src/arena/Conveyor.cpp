/*
 * Scrolls the belt's texture and pushes the bodies touching it, both at the rate `_scrollSpeed`.
 * Awake looks the material up once for Update to use each frame, while the collision callback
 * works without it, so a belt with no renderer still pushes.
 */
#include "arena/Conveyor.h"

#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Orvane {

void Conveyor::Awake() {
    NQBehaviour::Awake();
    _meshRenderer = GetComponent<Platform::MeshRenderer>();
    // The belt's own material instance: scrolling it leaves every other belt alone.
    _material = _meshRenderer ? _meshRenderer->material() : nullptr;
}

void Conveyor::Update() {
    // The offset comes from total time, not from a running sum: at speed 0.5 it is -1 after 2 s,
    // and changing the speed in play makes the texture jump.
    if (_material != nullptr) _material->mainTextureOffset = {0, -_scrollSpeed * Platform::Time::time()};
}

void Conveyor::OnCollisionStay(const Platform::Collision& collision) {
    Platform::Rigidbody* body = collision.rigidbody;
    if (body == nullptr) return;
    body->AddForce(transform()->forward() * _scrollSpeed, Platform::ForceMode::VelocityChange);
}

}  // namespace Orvane
