/*
 * Sets up a hand-placed die on start from its data asset.
 */
#include "dice/CreateDiceFromData.h"

#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/DiceDataAsset.h"
#include "dice/Player.h"

namespace Orvane {

CreateDiceFromData::CreateDiceFromData(const CreateDiceFromData& other) = default;

void CreateDiceFromData::SetDiceData(DiceDataAsset* data) { _diceData = data; }

void CreateDiceFromData::Awake() {
    NQBehaviour::Awake();
    _dice = GetComponent<Dice>();
}

void CreateDiceFromData::Start() {
    if (!_dice) return;
    // Faces are painted before the owner is set: an evolved owner evolves them, and painting later
    // would undo that.
    _dice->SetDiceData(_diceData.Get());
    _dice->Activate(true);
    if (_ownerIsPlayer && PLAYER && PLAYER->character) _dice->SetOwner(PLAYER->character.Get());
}

}  // namespace Orvane
