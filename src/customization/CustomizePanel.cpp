/*
 * Manages the faces of one die and the inventory of items that can go on them, within a mana
 * budget. Init gathers the cells from the two groups; TryToChange then collects chosen cells in
 * pairs, and OverrideData carries out an exchange, moving picture, stock and mana together.
 * UpdateDices hands the resulting face sprites to the character and to the preview die. A face is
 * known by its sprite: the catalog leads from the sprite to a record, and from there to the
 * inventory cell. Saves hold record keys instead, which ProblemWith can check without changing the
 * panel.
 */
#include "customization/CustomizePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/Game.h"
#include "customization/DragDrop.h"
#include "customization/DragDropValues.h"
#include "customization/MenuCustomize.h"
#include "customization/MonsterIcon.h"
#include "dice/Character.h"
#include "dice/Dice.h"
#include "dice/ManaMeter.h"
#include "dice/Player.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "progression/BuffData.h"
#include "progression/BuffDatas.h"
#include "progression/MonsterData.h"
#include "progression/MonsterDatas.h"

namespace Orvane {

namespace {
MonsterIcon* IconOf(const DragDrop* cell) { return cell != nullptr ? cell->GetComponent<MonsterIcon>() : nullptr; }

Character* PlayerCharacter() {
    Player* player = NQBehaviour::PLAYER.Get();
    return player != nullptr ? player->character.Get() : nullptr;
}

// A face the current die hides holds a default item and is no place for a new one.
bool IsShown(const Platform::Ref<DragDrop>& face) { return face && face->gameObject()->activeSelf(); }

// Children without a DragDrop are skipped, and the order of the others becomes the cell order,
// which for the faces is the face index.
void CollectCells(const Platform::Transform* group, std::vector<Platform::Ref<DragDrop>>& cells) {
    if (group == nullptr) return;
    for (int i = 0; i < group->childCount(); ++i)
        if (auto* cell = group->GetChild(i)->gameObject()->GetComponent<DragDrop>()) cells.emplace_back(cell);
}
}  // namespace

// Only stores the groups; their cells are read when Init runs.
template <class D, class d>
void CustomizePanel<D, d>::SetGroups(Platform::Transform* equiped, Platform::Transform* unequiped) {
    _groupEquiped = equiped;
    _groupUnequiped = unequiped;
}

template <class D, class d>
void CustomizePanel<D, d>::Awake() {
    NQBehaviour::Awake();
    if (_bPlus) _bPlus->onClick.Add(this, &CustomizePanel::ManaReward);
}

template <class D, class d>
int CustomizePanel<D, d>::ManaMax() const {
    // Rounded up, so a fraction counts in the player's favour: 11 mana with a multiplier of 0.8
    // makes 8.8 and allows 9.
    return static_cast<int>(std::ceil(_manaMultiplier * static_cast<float>(_rewardedMana + _baseMana)));
}

// Finds the inventory cell of the item a sprite stands for. The result is null when the sprite,
// the catalog or the record is missing, so callers must test it.
template <class D, class d>
DragDrop* CustomizePanel<D, d>::CellOf(const Platform::Sprite* sprite) {
    const Datas<d>* catalog = Datas<d>::Instance();
    const d* record = catalog != nullptr && sprite != nullptr ? catalog->GetData(sprite) : nullptr;
    return record != nullptr ? record->template Dragdrop<DragDrop>() : nullptr;
}

template <class D, class d>
void CustomizePanel<D, d>::Init() {
    _equiped.clear();
    _unequiped.clear();
    CollectCells(_groupEquiped.Get(), _equiped);
    CollectCells(_groupUnequiped.Get(), _unequiped);
    // Counted afresh from the visible faces, so a second Init does not add their costs twice.
    _mana = 0;
    for (const auto& face : _equiped)
        if (face->gameObject()->activeSelf()) _mana += face->Cost();
    UpdateDices();
    UpdateMeter();
}

template <class D, class d>
void CustomizePanel<D, d>::UpdateMeter() {
    if (_meter) _meter->UpdateMeter(_mana, ManaMax());
}

// An index out of range or a face without an icon gives null, which UpdateDices passes on in that
// face's place so that the later faces keep their index.
template <class D, class d>
Platform::Sprite* CustomizePanel<D, d>::GetFaceSprite(int faceIndex) const {
    if (faceIndex < 0 || static_cast<size_t>(faceIndex) >= _equiped.size()) return nullptr;
    const MonsterIcon* icon = IconOf(_equiped[static_cast<size_t>(faceIndex)].Get());
    return icon != nullptr ? icon->GetSprite() : nullptr;
}

// Puts an item on a face while loading, with no budget check. The index must lie within _equiped,
// as it is not tested here; LoadDice bounds it.
template <class D, class d>
void CustomizePanel<D, d>::SetFaceSprite(int faceIndex, const d& data) {
    DragDrop* face = _equiped[static_cast<size_t>(faceIndex)].Get();
    const DragDrop* cell = data.template Dragdrop<DragDrop>();
    if (face == nullptr || cell == nullptr) return;
    if (MonsterIcon* icon = IconOf(face)) icon->SetSprite(data.Sprite());
    // What the face held before is no longer in use; stocks are not touched, the saved ones already count the faces.
    _mana += cell->Cost() - face->Cost();
    // Comes after the total is adjusted, which needs the cost the face had before.
    if (DragDropValues* values = face->GetDDV()) values->SetMana(cell->Cost());
}

template <class D, class d>
void CustomizePanel<D, d>::UpdateDices() {
    Character* character = PlayerCharacter();
    if (character == nullptr) return;
    // The die may have fewer faces than the panel has cells, and the cells beyond its count are
    // left out.
    const int n = std::min(character->FacesNumber(), static_cast<int>(_equiped.size()));
    std::vector<Platform::Sprite*> sprites;
    sprites.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) sprites.push_back(GetFaceSprite(i));
    character->template UpdateDice<d>(sprites);
    if (_renderDice) _renderDice->UpdateFaces(sprites);
}

// The order matters: first an inventory cell, then a face. Two faces, two inventory cells or the
// reverse order do not make an exchange.
template <class D, class d>
bool CustomizePanel<D, d>::IsExchange(const DragDrop* from, const DragDrop* to) const {
    const auto holds = [](const std::vector<Platform::Ref<DragDrop>>& cells, const DragDrop* cell) {
        for (const auto& held : cells)
            if (held.Get() == cell) return true;
        return false;
    };
    return from != nullptr && to != nullptr && holds(_unequiped, from) && holds(_equiped, to);
}

// Puts the item of `from` on the face `to`. The tests come before the first change, so a refused
// exchange leaves mana, stocks and pictures as they were. With `offerReward` a refusal for lack of
// mana opens the offer of more.
template <class D, class d>
void CustomizePanel<D, d>::OverrideData(DragDrop* from, DragDrop* to, bool offerReward) {
    MonsterIcon* target = IconOf(to);
    if (from == nullptr || target == nullptr) return;
    // Looked up before the face gets its new sprite, since the sprite is what tells which item
    // lies there.
    DragDrop* old = CellOf(target->GetSprite());
    const int costFrom = from->Cost();
    // A face showing an item the catalog does not know gives back only its mana.
    const int costOld = old != nullptr ? old->Cost() : to->Cost();
    // Only a dearer item can be refused. With a maximum of 10 and 9 in use, replacing a cost of 1
    // by 3 would reach 11 and stops here. An equal or cheaper item passes even when the total is
    // already over the maximum, as it can be after the number of faces drops.
    if (costFrom > costOld && _mana + costFrom - costOld > ManaMax()) {
        if (offerReward) ManaReward();
        return;
    }
    Platform::Sprite* sprite = from->icon ? from->icon->sprite() : nullptr;
    const Platform::Color color = from->image ? from->image->color : Platform::Color::white();
    // The total moves by what Unstack and Stack return, which ties the mana to the stock changes.
    _mana += from->Unstack();
    _mana -= old != nullptr ? old->Stack() : costOld;
    target->SetSprite(sprite);
    if (to->image) to->image->color = color;
    if (DragDropValues* values = to->GetDDV()) values->SetMana(costFrom);
    UpdateMeter();
}

// Takes one cell per call and acts on the second. The first opens the pairing window; the second
// cancels it, so that its timer cannot clear a cell chosen later.
template <class D, class d>
void CustomizePanel<D, d>::TryToChange(DragDrop* ui) {
    _echangedData.emplace_back(ui);
    if (_echangedData.size() == 1) SaveDelay();
    if (_echangedData.size() < 2) return;
    _pairingWindow.Cancel();
    DragDrop* from = _echangedData[0].Get();
    DragDrop* to = _echangedData[1].Get();
    if (IsExchange(from, to)) OverrideData(from, to, true);
    UpdateDices();
    if (GAME && GAME->menuCustomize) GAME->menuCustomize->SetTuto();
    // Emptied whether or not the pair was an exchange, so the next cell starts a new pair.
    _echangedData.clear();
}

template <class D, class d>
void CustomizePanel<D, d>::SaveDelay() {
    Platform::Scheduler* scheduler = Platform::Scheduler::For(*this);
    if (scheduler == nullptr) return;
    float elapsed = 0;
    // The count of seconds lives inside the lambda, so each window starts from zero. When the time
    // is up a lone cell is forgotten, and a later choice does not pair with it by surprise.
    _pairingWindow = scheduler->StartRoutine(*this, [this, elapsed]() mutable {
        elapsed += Platform::Time::deltaTime();
        if (elapsed < PAIRING_WINDOW) return Platform::Wait::EndOfFrame();
        if (_echangedData.size() == 1) _echangedData.clear();
        return Platform::Wait::Done();
    });
}

template <class D, class d>
void CustomizePanel<D, d>::ManaReward() {
    MenuReward* reward = GAME ? GAME->menuReward.Get() : nullptr;
    if (reward == nullptr) return;
    // Each offer is larger than the one before: starting from nothing the values are 2, 3 and 6,
    // for totals of 2, 5 and 11, unless MAX_REWARDED_MANA cuts them short.
    const int value = _rewardedMana == 0 ? 2 : _rewardedMana + 1;
    reward->gameObject()->SetActive(true);
    // The reward may be granted after the panel is gone, so the callback holds a Ref and tests it.
    Platform::Ref<CustomizePanel> self = this;
    reward->SetMenuReward(_manaSprite.Get(), value, [self, value] {
        if (!self) return;
        self->_rewardedMana = std::min(self->_rewardedMana + value, MAX_REWARDED_MANA);
        self->UpdateMeter();
    });
}

template <class D, class d>
void CustomizePanel<D, d>::UpdateFacesNumber(int nb) {
    const int prev = _nbFaces;
    _nbFaces = nb;
    // Six faces get the whole budget; any other count gets a fifth of it per face, so 4 faces give
    // 0.8 and 8 give 1.6. It is set before the loop because OverrideData checks against the new
    // maximum.
    _manaMultiplier = nb == 6 ? 1.0f : static_cast<float>(nb) / 5.0f;
    UpdateMeter();
    for (size_t k = 0; k < _equiped.size(); ++k) {
        DragDrop* face = _equiped[k].Get();
        if (face == nullptr) continue;
        const int i = static_cast<int>(k);
        const bool active = face->gameObject()->activeSelf();
        if (i >= nb && active) {
            // A face that disappears holds a default item, alternately the first and the second.
            if (_unequiped.size() > k % 2) OverrideData(_unequiped[k % 2].Get(), face, false);
        } else if (nb < prev && i < nb && active) {
            // Fewer faces mean a smaller budget, so each remaining item is taken off and tried
            // again in face order. With a maximum of 8, 10 in use and a free default item, a first
            // face of cost 2 brings the total to 8 and cannot take its item back; the next one of
            // cost 2 can.
            TryToReequip(face);
        }
        face->gameObject()->SetActive(i < nb);
    }
}

// Swaps the face's item for the first inventory item, then tries to put it back. If the budget
// refuses the second step, the default item stays on the face.
template <class D, class d>
void CustomizePanel<D, d>::TryToReequip(DragDrop* equipedDD) {
    const MonsterIcon* icon = IconOf(equipedDD);
    if (icon == nullptr || _unequiped.empty()) return;
    // Has to be found before the next line replaces the sprite it is found by.
    DragDrop* item = CellOf(icon->GetSprite());
    OverrideData(_unequiped[0].Get(), equipedDD, false);
    if (item != nullptr) OverrideData(item, equipedDD, false);
}

template <class D, class d>
void CustomizePanel<D, d>::ReplaceRenderDice(Dice* newDicePrefab) {
    if (newDicePrefab == nullptr) return;
    Platform::Transform* parent = nullptr;
    // The new die is drawn by whatever drew the old one: same parent, placement and render layer.
    uint8_t layer = 0;
    if (_renderDice) {
        // Copied while the old die still exists. Without an old die, the placement stored last is
        // used again.
        _diceTransform = TransformData(*_renderDice->transform());
        parent = _renderDice->transform()->parent();
        if (const auto* drawn = _renderDice->gameObject()->GetComponentInChildren<Platform::Renderer>(true))
            layer = drawn->layer;
    }
    Dice* preview = Platform::Instantiate(*newDicePrefab, parent);
    // The old die is still in place here, so a failed copy leaves the preview unchanged.
    if (preview == nullptr) return;
    _diceTransform.ApplyTo(*preview->transform());
    Platform::Renderer::SetLayerInChildren(*preview->gameObject(), layer);
    preview->SetRenderProperties();
    if (_renderDice) Platform::Object::Destroy(_renderDice->gameObject());
    // Must be set before UpdateDices, which draws the faces on whatever _renderDice refers to.
    _renderDice = preview;
    UpdateDices();
}

// Changes each face that shows the old picture, as one item can lie on several faces. Costs and
// stocks are left alone.
template <class D, class d>
void CustomizePanel<D, d>::UpdateSprites(Platform::Sprite* prevSprite, Platform::Sprite* newSprite) {
    for (const auto& face : _equiped) {
        MonsterIcon* icon = IconOf(face.Get());
        if (icon != nullptr && icon->GetSprite() == prevSprite) icon->SetSprite(newSprite);
    }
    UpdateDices();
}

// Puts an item on the die without a choice of face by the player, and without offering a reward
// when mana is short. Hidden faces are passed over.
template <class D, class d>
void CustomizePanel<D, d>::EquipLatest(DragDrop* newEquip) {
    if (newEquip == nullptr) return;
    const int c = newEquip->Cost();
    // When the item fits into the free mana, the cheapest visible face gives way. The comparison
    // is strict, so the first of several equally cheap faces is taken, and a free one ends the
    // search.
    if (_mana + c <= ManaMax()) {
        DragDrop* cheapest = nullptr;
        int lowest = 1000;
        for (const auto& face : _equiped) {
            if (!IsShown(face) || face->Cost() >= lowest) continue;
            cheapest = face.Get();
            lowest = face->Cost();
            if (lowest == 0) break;
        }
        if (cheapest != nullptr) OverrideData(newEquip, cheapest, false);
        UpdateDices();
        return;
    }
    std::vector<DragDrop*> collected;
    int sum = 0;
    for (const auto& face : _equiped) {
        if (!IsShown(face)) continue;
        if (face->Cost() == c) {
            OverrideData(newEquip, face.Get(), false);
            return;
        }
        // Gathers faces that cost something, in face order, until together they reach the new
        // item's cost. For a cost of 5 and faces of 2, 1 and 4 the sum goes 2, 3, 7, so all three
        // are gathered.
        if (sum < c && face->Cost() >= 1) {
            collected.push_back(face.Get());
            sum += face->Cost();
        }
    }
    if (collected.empty() || _unequiped.empty()) return;
    // The later faces get the default item first, so that the mana they give back is there when
    // the new item is checked against the budget. The first gathered face is left out because the
    // new item replaces it directly.
    for (size_t k = 1; k < collected.size(); ++k) OverrideData(_unequiped[0].Get(), collected[k], false);
    OverrideData(newEquip, collected[0], false);
    UpdateDices();
}

// Absent data, or an absent part of it, leaves that part of the panel as it is. The rewarded mana
// can come last because loading the faces does not check the budget.
template <class D, class d>
void CustomizePanel<D, d>::LoadData(const std::optional<PanelData>& data) {
    if (!data) return;
    if (data->diceConfig) LoadDice(*data->diceConfig);
    if (data->monsters) LoadInventory(*data->monsters);
    _rewardedMana = data->mana;
    UpdateMeter();
}

template <class D, class d>
void CustomizePanel<D, d>::LoadDice(const DiceData& diceData) {
    const Datas<d>* catalog = Datas<d>::Instance();
    if (catalog == nullptr) return;
    // A shorter pattern leaves the remaining faces untouched, and surplus entries are ignored.
    const size_t count = std::min(diceData.pattern.size(), _equiped.size());
    for (size_t i = 0; i < count; ++i) {
        // An unknown key leaves the face as it is.
        if (const d* record = catalog->GetData(diceData.pattern[i])) SetFaceSprite(static_cast<int>(i), *record);
    }
    UpdateMeter();
    UpdateDices();
}

template <class D, class d>
void CustomizePanel<D, d>::LoadInventory(const MonsterInventoryData& miData) {
    const Datas<d>* catalog = Datas<d>::Instance();
    if (catalog == nullptr) return;
    for (const MonsterStackData& entry : miData.stack) {
        const d* record = catalog->GetData(entry.key);
        DragDrop* cell = record != nullptr ? record->template Dragdrop<DragDrop>() : nullptr;
        // Entries without a known item or a place for its stock are skipped, and the rest still
        // load.
        if (cell == nullptr || cell->GetDDV() == nullptr) continue;
        cell->GetDDV()->stock = entry.stack;
        // Loading can evolve an item but does not take an evolution back: a false flag leaves the
        // cell as it is.
        if (entry.evolution) cell->Evolve();
        cell->UpdateUI();
    }
}

// Describes the first problem found in the data, or returns an empty string when there is none.
// Init must have run, because the number of faces and the known items are judged by the collected
// cells.
template <class D, class d>
std::string CustomizePanel<D, d>::ProblemWith(const PanelData& data) const {
    if (data.mana < 0 || data.mana > MAX_REWARDED_MANA)
        return "rewarded mana " + std::to_string(data.mana) + " is out of range";
    const Datas<d>* catalog = Datas<d>::Instance();
    // The inventory cell of this panel that holds the item `key`, or none.
    const auto cellOf = [&](int key) -> DragDrop* {
        const d* record = catalog != nullptr ? catalog->GetData(key) : nullptr;
        DragDrop* cell = record != nullptr ? record->template Dragdrop<DragDrop>() : nullptr;
        for (const auto& held : _unequiped)
            if (held.Get() == cell && cell != nullptr) return cell;
        return nullptr;
    };
    if (data.diceConfig) {
        const std::vector<int>& pattern = data.diceConfig->pattern;
        if (pattern.size() != _equiped.size())
            return "the faces hold " + std::to_string(pattern.size()) + " items instead of " +
                   std::to_string(_equiped.size());
        for (size_t i = 0; i < pattern.size(); ++i)
            if (cellOf(pattern[i]) == nullptr)
                return "face " + std::to_string(i) + " holds the unknown item " + std::to_string(pattern[i]);
    }
    if (data.monsters) {
        std::vector<const DragDrop*> listed;
        for (const MonsterStackData& entry : data.monsters->stack) {
            const DragDrop* cell = cellOf(entry.key);
            if (cell == nullptr) return "the inventory lists the unknown item " + std::to_string(entry.key);
            // Compared by cell and not by key, so two keys that lead to the same cell also count
            // as a repeat.
            if (std::find(listed.begin(), listed.end(), cell) != listed.end())
                return "the inventory lists the item " + std::to_string(entry.key) + " twice";
            // UNLIMITED is the lowest stock accepted; only values below it are reported.
            if (entry.stack < DragDropValues::UNLIMITED)
                return "the item " + std::to_string(entry.key) + " has a stock of " + std::to_string(entry.stack);
            listed.push_back(cell);
        }
    }
    return {};
}

template <class D, class d>
PanelData CustomizePanel<D, d>::SaveData() const {
    PanelData data;
    data.diceConfig = SaveDice();
    data.monsters = SaveInventory();
    data.mana = _rewardedMana;
    return data;
}

template <class D, class d>
DiceData CustomizePanel<D, d>::SaveDice() const {
    const Datas<d>* catalog = Datas<d>::Instance();
    DiceData data;
    for (size_t i = 0; i < _equiped.size(); ++i) {
        const d* record = catalog != nullptr ? catalog->GetData(GetFaceSprite(static_cast<int>(i))) : nullptr;
        // A face without a record is saved as 0 and not left out, since the position in the
        // pattern is the face index.
        data.pattern.push_back(record != nullptr ? record->Key() : 0);
    }
    return data;
}

template <class D, class d>
MonsterInventoryData CustomizePanel<D, d>::SaveInventory() const {
    const Datas<d>* catalog = Datas<d>::Instance();
    MonsterInventoryData data;
    for (const auto& cell : _unequiped) {
        const d* record = catalog != nullptr && cell && cell->icon ? catalog->GetData(cell->icon->sprite()) : nullptr;
        const DragDropValues* values = cell ? cell->GetDDV() : nullptr;
        // One entry is written per inventory cell; a cell without values is saved with a stock of
        // 0 and not evolved.
        data.stack.emplace_back(record != nullptr ? record->Key() : 0, values != nullptr ? values->stock : 0,
                                values != nullptr && values->IsEvolved());
    }
    return data;
}

// The template bodies are in this source file, so the two panel types are instantiated here. A
// panel for another pair of types needs its own line, or it will not link.
template class CustomizePanel<MonsterDatas, MonsterData>;
template class CustomizePanel<BuffDatas, BuffData>;

}  // namespace Orvane
