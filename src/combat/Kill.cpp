/*
 * Turns trigger and collision contacts into kills. Both handlers look for an IDestructible on the
 * touched object or above it, work out a contact point, and leave the rest to Strike, which
 * applies the exclusions, destroys the target and spawns the effect.
 */
#include "combat/Kill.h"

#include "combat/IDestructible.h"
#include "core/Game.h"
#include "core/Map.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane {

void Kill::OnTriggerEnter(Platform::Collider& other) {
    Platform::GameObject* object = other.gameObject();
    if (object == nullptr) return;
    IDestructible* destructible = object->GetComponentInParent<IDestructible>();
    if (destructible == nullptr) return;
    // A trigger brings no contact list, so the point of the other collider nearest to this zone's
    // position is used.
    Strike(*object, *destructible, other.ClosestPoint(transform()->position()));
}

void Kill::OnCollisionEnter(const Platform::Collision& collision) {
    Platform::GameObject* object = collision.gameObject;
    if (object == nullptr || collision.contacts.empty()) return;
    IDestructible* destructible = object->GetComponentInParent<IDestructible>();
    if (destructible == nullptr) return;
    Strike(*object, *destructible, collision.contacts.front().point);
}

void Kill::Strike(Platform::GameObject& object, IDestructible& destructible, const Platform::Vector3& contactPoint) {
    if (origin && origin.Get() == &object) return;
    // An object carrying its own Kill is spared, so two zones that touch do not destroy each
    // other.
    if (object.GetComponent<Kill>() != nullptr) return;
    // The force starts from the zone's position, not from the contact point, which only places the
    // effect.
    destructible.Destructible(ejection, force, transform()->position());
    Platform::GameObject* effect = fx.Get();
    if (effect == nullptr) return;
    Map* map = GAME ? GAME->map() : nullptr;
    Platform::Instantiate(*effect, contactPoint, Platform::Quaternion::identity(),
                          map != nullptr ? map->transform() : nullptr);
}

}  // namespace Orvane
