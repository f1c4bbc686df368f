#pragma once

#include <string>

#include "dice/EvolveDice.h"
#include "menus/MenuWin.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {

// The screen after a win, with two panels: the progress towards the next unlock step (bar, percentage, reach it now
// for a rewarded advertisement, then claim or equip the new item) and the die that the win has just unlocked, with a
// way to the dice-choice menu.
class MenuWinUnlock : public MenuWin {
public:
    // Duration of the bar's fill animation, which starts as long after the update.
    static constexpr float TIME_TO_UPDATE = 0.5f;

    Platform::Ref<Platform::GameObject> _unlockUI;
    Platform::Ref<Platform::Button> bClaim;
    Platform::Ref<Platform::Button> bEquip;
    Platform::Ref<Platform::Button> bUnlock;
    Platform::Ref<Platform::Image> _backImg;
    Platform::Ref<Platform::Image> _fillImg;
    Platform::Ref<Platform::Text> _percentTxt;
    // The name of the step's item beside its picture, may be none: the picture alone did not tell a player what the
    // claim gives.
    Platform::Ref<Platform::Text> _itemTxt;
    Platform::Ref<Platform::GameObject> _newDiceUI;
    Platform::Ref<Platform::Camera> rCam;
    Platform::Ref<Platform::Button> bGet;

    bool newDice() const { return _newDice; }
    EvolveDice* CurDice() const { return curDice.Get(); }

    // A new step begins: the bar shows its picture at `percent` at once, and the item's name is written beside it.
    void SetUI(Platform::Sprite* sprite, float percent);
    // Animates the bar to `percent`; the way out (next, or claim and equip when the step is reached) shows after.
    void UpdateUI(float percent);
    // No step remains: only the next button is offered.
    void DeactiveUnlock();
    // Shows a copy of the die model in front of the new-die camera; the next way out shows it.
    void SetMenuNewDice(EvolveDice* dice);
    void DisplayNewDice(bool b);
    void SetEquipButton(Platform::Button* b);
    void SetGetButton(Platform::Button* b);

    // The label of a fill: its whole percent, rounded down.
    static std::string PercentText(float fill);

protected:
    void Start() override;
    void SetNextButton(Platform::Button* b) override;
    void Update() override;

private:
    void OnNext();
    void OnEquip();
    void OnGet();
    void OnUnlock();

    bool _newDice = false;
    Platform::Ref<EvolveDice> curDice;
};

}  // namespace Orvane
