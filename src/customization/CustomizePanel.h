#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/NQBehaviour.h"
#include "customization/DragDrop.h"
#include "dice/Dice.h"
#include "dice/ManaMeter.h"
#include "dice/TransformData.h"
#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/time/Scheduler.h"
#include "platform/ui/Button.h"
#include "progression/PanelData.h"

namespace Orvane {

// One customization panel: the faces of the player's current die as face cells, the inventory as inventory cells, and
// the mana gauge. Items on the faces together may not cost more than ManaMax, which grows with the die's face count
// and with mana earned by rewarded advertisements. D is the catalog, d its record.
template <class D, class d>
class CustomizePanel : public NQBehaviour {
public:
    static constexpr int BASE_MANA = 5;
    // How long a lone cell report waits for its partner.
    static constexpr float PAIRING_WINDOW = 0.2f;
    // Rewarded mana doubles with every reward; it stops growing here, far beyond any die, before it could overflow.
    static constexpr int MAX_REWARDED_MANA = 1 << 20;

    // Scene wiring. The children of `equiped` are the 12 face cells (face 0 first), those of `unequiped` the
    // inventory cells; inventory elements 0 and 1 are free, unlimited items that fill cleared and hidden faces.
    void SetGroups(Platform::Transform* equiped, Platform::Transform* unequiped);
    void SetPlusButton(Platform::Button* plus) { _bPlus = plus; }
    void SetMeter(ManaMeter* meter) { _meter = meter; }
    void SetRenderDice(Dice* dice) { _renderDice = dice; }
    void SetManaSprite(Platform::Sprite* sprite) { _manaSprite = sprite; }

    // Collects the cells, pushes the faces to the player's dice and shows the gauge. The faces the scene made count
    // towards the mana in use, as they will once saved and loaded again.
    void Init();
    // Restores the panel from a saved record; a record that does not fit this panel's catalog and cells is kept aside
    // by the caller and the panel keeps its defaults.
    void LoadData(const std::optional<PanelData>& data);
    PanelData SaveData() const;
    // Why a saved record cannot be this panel's (rewarded mana out of range, a pattern of another length, an item the
    // catalog or this panel does not hold, an inventory cell listed twice, a stock below -1); empty when it can.
    std::string ProblemWith(const PanelData& data) const;

    void UpdateFacesNumber(int nb);
    void ReplaceRenderDice(Dice* newDicePrefab);
    // Shows the faces on the player's die of this panel's kind and on the preview die.
    void UpdateDices();
    // A cell's report: two reports in a row (within the pairing window) put the first one's item onto the second.
    void TryToChange(DragDrop* ui);
    // After an inventory cell evolved: the faces that showed its old picture show the new one.
    void UpdateSprites(Platform::Sprite* prevSprite, Platform::Sprite* newSprite);
    // Puts a newly unlocked item on a face: the cheapest face while there is room, else the faces that free enough.
    void EquipLatest(DragDrop* newEquip);

    int ManaMax() const;
    int Mana() const { return _mana; }
    int RewardedMana() const { return _rewardedMana; }
    int NbFaces() const { return _nbFaces; }
    const std::vector<Platform::Ref<DragDrop>>& Equiped() const { return _equiped; }
    const std::vector<Platform::Ref<DragDrop>>& Unequiped() const { return _unequiped; }
    Dice* RenderDice() const { return _renderDice.Get(); }
    Platform::Sprite* GetFaceSprite(int faceIndex) const;
    // The inventory cell of the item `sprite` shows, or none.
    static DragDrop* CellOf(const Platform::Sprite* sprite);

protected:
    void Awake() override;

private:
    void SetFaceSprite(int faceIndex, const d& data);
    // Puts `from`'s item on `to` and gives `to`'s item back to its cell, unless that goes over capacity: then nothing
    // changes, and the mana reward is offered when `offerReward`.
    void OverrideData(DragDrop* from, DragDrop* to, bool offerReward);
    void TryToReequip(DragDrop* equipedDD);
    void ManaReward();
    void LoadDice(const DiceData& diceData);
    void LoadInventory(const MonsterInventoryData& miData);
    DiceData SaveDice() const;
    MonsterInventoryData SaveInventory() const;
    // The pairing window: a report left alone for PAIRING_WINDOW of game time is forgotten.
    void SaveDelay();
    // Only an inventory cell of this panel onto one of its face cells is an exchange.
    bool IsExchange(const DragDrop* from, const DragDrop* to) const;
    void UpdateMeter();

    Platform::Ref<Platform::Button> _bPlus;
    Platform::Ref<Platform::Transform> _groupEquiped;
    Platform::Ref<Platform::Transform> _groupUnequiped;
    Platform::Ref<ManaMeter> _meter;
    Platform::Ref<Dice> _renderDice;
    Platform::Ref<Platform::Sprite> _manaSprite;
    int _baseMana = BASE_MANA;
    std::vector<Platform::Ref<DragDrop>> _echangedData;
    std::vector<Platform::Ref<DragDrop>> _equiped;
    std::vector<Platform::Ref<DragDrop>> _unequiped;
    Platform::TimerHandle _pairingWindow;
    TransformData _diceTransform;
    int _rewardedMana = 0;
    int _mana = 0;
    float _manaMultiplier = 1;
    int _nbFaces = 6;
};

}  // namespace Orvane
