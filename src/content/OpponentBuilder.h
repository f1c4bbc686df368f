#pragma once

#include "content/ResourceObject.h"
#include "platform/scene/GameObject.h"

namespace Orvane {
class Challenger;
}

namespace Orvane::Content {

// The opponent of a level, built into the level's template so that every fresh map brings a fresh one: a Challenger
// at the far end of the arena facing the player, two hands holding copies of the "Dice/D6Monster" and
// "Dice/D6Buff" templates (the buff hand's faces are copied from the player's when a game starts), its decoy when
// the layout gives one.
class OpponentBuilder {
public:
    // From the layout's "opponent" object; none (logged with the file named) when a die template is missing or a
    // value is of the wrong type or out of range.
    static Challenger* Build(Platform::GameObject& level, const ResourceObject& settings);
};

}  // namespace Orvane::Content
