#include "dice/Player.h"

#include "dice/Character.h"

namespace Orvane {

void Player::Awake() {
    NQBehaviour::Awake();
    character = gameObject()->GetComponentInChildren<Character>(true);
}

}  // namespace Orvane
