/*
 * Binds one dice type's key and face count to its optional bar, padlock and model, and forwards
 * lock, evolve and progress changes to whichever of them are set.
 */
#include "customization/DiceButton.h"

#include "customization/XpBar.h"
#include "dice/EvolveDice.h"
#include "platform/scene/GameObject.h"

namespace Orvane {

void DiceButton::Set(std::string key, int nbFaces, XpBar* progression, Platform::GameObject* lockImg) {
    _key = std::move(key);
    _nbFaces = nbFaces;
    _progression = progression;
    _lockImg = lockImg;
}

// The padlock is optional: without one, the button still stops or resumes reacting.
void DiceButton::Lock() {
    SetInteractable(false);
    if (_lockImg) _lockImg->SetActive(true);
}

void DiceButton::Unlock() {
    SetInteractable(true);
    if (_lockImg) _lockImg->SetActive(false);
}

void DiceButton::EvolveRendeDice() {
    if (_rDice) _rDice->Evolve();
}

void DiceButton::SetProgression(int amount, int objective, bool isActive) {
    if (_progression) _progression->SetBar(amount, objective, isActive);
}

}  // namespace Orvane
