#pragma once

#include "core/NQBehaviour.h"
#include "platform/scene/Ref.h"

namespace Orvane {

class Dice;
class DiceDataAsset;

// A die placed in a scene by hand: on its first start it takes its faces from data, goes live and, unless told
// otherwise, belongs to the player's character.
class CreateDiceFromData : public NQBehaviour {
public:
    CreateDiceFromData() = default;
    CreateDiceFromData(const CreateDiceFromData& other);

    void SetDiceData(DiceDataAsset* data);
    void SetOwnerIsPlayer(bool value) { _ownerIsPlayer = value; }

protected:
    void Awake() override;
    void Start() override;

private:
    Platform::Ref<DiceDataAsset> _diceData;
    bool _ownerIsPlayer = true;
    Platform::Ref<Dice> _dice;
};

}  // namespace Orvane
