/*
 * Removes its own object at creation when the sample check on `_nameMandatoryAB` fails.
 */
#include "arena/DestroyIfNotAB.h"

#include "platform/scene/GameObject.h"

namespace Orvane {

void DestroyIfNotAB::Awake() {
    NQBehaviour::Awake();
    if (!IsPlayerSample(_nameMandatoryAB)) Platform::Object::Destroy(gameObject());
}

}  // namespace Orvane
