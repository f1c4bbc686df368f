/*
 * Finds the body on waking, then accelerates it downwards on each physics step unless it is
 * missing or kinematic.
 */
#include "dice/CustomGravity.h"

#include "platform/physics/Rigidbody.h"

namespace Orvane {

CustomGravity::CustomGravity(const CustomGravity& other) = default;

void CustomGravity::Awake() {
    NQBehaviour::Awake();
    _rb = GetComponent<Platform::Rigidbody>();
}

void CustomGravity::FixedUpdate() {
    if (_rb && !_rb->isKinematic())
        _rb->AddForce(Platform::Vector3::down() * _gravityForce, Platform::ForceMode::Acceleration);
}

}  // namespace Orvane
