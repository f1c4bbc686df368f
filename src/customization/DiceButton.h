#pragma once

#include <string>

#include "customization/XpBar.h"
#include "dice/EvolveDice.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace Orvane {

// The button of one dice type in the dice-choice menu: its key and face count, the bar of its progressive unlock, the
// padlock shown while it is locked, and the die model shown on it.
class DiceButton : public Platform::Button {
public:
    // Scene wiring.
    void Set(std::string key, int nbFaces, XpBar* progression, Platform::GameObject* lockImg);
    // The die model shown on the button.
    void SetModel(EvolveDice* model) { _rDice = model; }

    const std::string& Key() const { return _key; }
    int NbFaces() const { return _nbFaces; }
    EvolveDice* GetDice() const { return _rDice.Get(); }
    XpBar* progression() const { return _progression.Get(); }
    Platform::GameObject* lockImg() const { return _lockImg.Get(); }

    // Stops reacting to clicks and shows the padlock; Unlock does the reverse.
    void Lock();
    void Unlock();
    // Shows the model with its evolved material.
    void EvolveRendeDice();
    void SetProgression(int amount, int objective, bool isActive);

private:
    std::string _key;
    int _nbFaces = 0;
    Platform::Ref<XpBar> _progression;
    Platform::Ref<Platform::GameObject> _lockImg;
    Platform::Ref<EvolveDice> _rDice;
};

}  // namespace Orvane
