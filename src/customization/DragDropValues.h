#pragma once

#include "core/NQBehaviour.h"
#include "customization/DragDropConstraint.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Orvane {

// The values of a customization cell: what its item costs on a face and how many more times it can be put on one.
class DragDropValues : public NQBehaviour, public DragDropConstraint {
public:
    static constexpr int UNLIMITED = -1;
    // What the first stock reward of a cell gives; every later one makes the stock unlimited.
    static constexpr int FIRST_STOCK_REWARD = 2;

    // Set in the scene; SetMana changes it.
    int cost = 0;
    // -1 unlimited, 0 none left, otherwise the number left.
    int stock = UNLIMITED;
    // Labels may be none.
    Platform::Ref<Platform::Text> costText;
    Platform::Ref<Platform::Text> stockText;
    // The cell's evolve button, may be none; the scene binds it to the cell's RewardEvolve.
    Platform::Ref<Platform::Button> bEvolve;

    bool IsEvolved() const { return _isEvolved; }
    void SetIsEvolved(bool value) { _isEvolved = value; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value) { _isLocked = value; }
    int NbReward() const { return _nbReward; }
    void SetNbReward(int value) { _nbReward = value; }
    int Count() const { return stock; }
    void SetCount(int value) { stock = value; }

    // The cost label shows `cost`; the stock label "0" while locked, else "∞", "+" (none left) or the number. The
    // evolve button is hidden by every refresh.
    void UpdateUI();
    // A cell without a cost label keeps its cost. Otherwise the cost becomes `mana`, and its badge (the object two
    // levels above the label) shows only for a cost other than 0.
    void SetMana(int mana);
    int Cost() const { return cost; }
    // One item given back (an unlimited stock stays unlimited); the cost.
    int Stack();
    // One item taken (an empty or unlimited stock stays as it is); the cost.
    int Unstack();
    // What the next stock reward gives: FIRST_STOCK_REWARD, or -1 (unlimited) once a reward was received.
    int GetAddStock() const { return _nbReward > 0 ? UNLIMITED : FIRST_STOCK_REWARD; }

protected:
    void Awake() override;
    void Start() override { UpdateUI(); }

private:
    bool _isEvolved = false;
    bool _isLocked = false;
    int _nbReward = 0;
};

}  // namespace Orvane
