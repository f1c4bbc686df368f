#pragma once

#include "core/NQBehaviour.h"
#include "dice/Character.h"
#include "platform/scene/Ref.h"

namespace Orvane {

// The player's seat in the scene; the scene services find it through the registry. Its character is how every other
// part tells the player's side from the opponent's.
class Player : public NQBehaviour {
public:
    // The first Character below the player, found on creation (before the hands and dice test it).
    Platform::Ref<Character> character;

protected:
    void Awake() override;
};

}  // namespace Orvane
