/*
 * Turns pointer events on a cell into reports to the customization menu, and keeps the cell's icon
 * in step with its values. Pressing a draggable cell shows the shared ghost with its picture,
 * dragging moves the ghost, and releasing hides it and reports the cell; a drop reports the
 * receiving cell through the same TryToChange. Stock, cost and lock state live in the
 * DragDropValues, so changes go there first and the display is refreshed afterwards.
 */
#include "customization/DragDrop.h"

#include "core/Game.h"
#include "customization/CustomizeMonster.h"
#include "customization/DragDropValues.h"
#include "customization/MenuCustomize.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/MonsterData.h"
#include "progression/Datas.h"
#include "services/AdsManager.h"

namespace Orvane {

// A cell without values needs only its own flag; with values, it must also be unlocked and pass
// their CanBeDragged.
bool DragDrop::IsDragable() const {
    if (!isDraggable || (_ddv && _ddv->IsLocked())) return false;
    return !_ddv || _ddv->CanBeDragged();
}

bool DragDrop::IsDroppable() const { return isDroppable && !(_ddv && _ddv->IsLocked()); }

int DragDrop::Cost() const { return _ddv ? _ddv->Cost() : 0; }

int DragDrop::Stack() {
    if (!_ddv) return 0;
    const int cost = _ddv->Stack();
    UpdateUI();
    return cost;
}

int DragDrop::Unstack() {
    if (!_ddv) return 0;
    const int cost = _ddv->Unstack();
    UpdateUI();
    return cost;
}

void DragDrop::UpdateUI() {
    if (!_ddv) return;
    _ddv->UpdateUI();
    FadeColor(_ddv->CanBeDragged() ? 1 : FADED);
}

void DragDrop::Lock() {
    if (_ddv) _ddv->SetIsLocked(true);
    FadeColor(FADED);
    if (lockimg) lockimg->gameObject()->SetActive(true);
    // Calls the values directly, since this class's UpdateUI would set the icon's alpha again from
    // CanBeDragged.
    if (_ddv) _ddv->UpdateUI();
}

void DragDrop::Unlock() {
    if (_ddv) _ddv->SetIsLocked(false);
    FadeColor(1);
    if (lockimg) lockimg->gameObject()->SetActive(false);
    if (_ddv) _ddv->UpdateUI();
}

void DragDrop::Evolve() {
    if (_ddv) _ddv->SetIsEvolved(true);
    const Datas<MonsterData>* catalog = Datas<MonsterData>::Instance();
    // The current sprite finds the cell's record, whose evolveKey then finds the evolved one. If
    // either lookup fails, the picture stays but the evolved flag remains set.
    const MonsterData* record = catalog != nullptr && icon ? catalog->GetData(icon->sprite()) : nullptr;
    const MonsterData* evolved = record != nullptr ? catalog->GetData(record->evolveKey) : nullptr;
    if (evolved != nullptr && evolved->Sprite() != nullptr) {
        // Read before SetSprite replaces it, because the panel needs the old picture to find the
        // faces showing it.
        Platform::Sprite* previous = icon->sprite();
        icon->SetSprite(evolved->Sprite());
        if (auto* panel = gameObject()->GetComponentInParent<CustomizeMonster>(true))
            panel->UpdateSprites(previous, evolved->Sprite());
    }
    UpdateUI();
}

void DragDrop::RewardEvolve() {
    // The answer comes through a callback, which checks this reference before touching the cell.
    const Platform::Ref<DragDrop> self = this;
    GameShell::AdsManager::RequestRewarded([self](bool watched) {
        if (watched && self) self->Evolve();
    });
}

void DragDrop::FadeColor(float alpha) {
    if (icon) icon->color = {1, 1, 1, alpha};
}

void DragDrop::ChangeSpriteAndColor(const DragDrop& dd) {
    if (icon && dd.icon) icon->SetSprite(dd.icon->sprite());
}

// Null when there is no game, menu or ghost; callers then skip the ghost but still fade the icon.
DragDrop* DragDrop::Ghost() {
    MenuCustomize* menu = GAME ? GAME->menuCustomize.Get() : nullptr;
    return menu != nullptr ? menu->_fakeImage.Get() : nullptr;
}

void DragDrop::OnPointerDown(Platform::PointerEventData&) {
    if (!IsDragable()) return;
    if (DragDrop* ghost = Ghost()) {
        ghost->gameObject()->SetActive(true);
        ghost->ChangeSpriteAndColor(*this);
        ghost->transform()->SetPosition(transform()->position());
    }
    FadeColor(FADED);
}

void DragDrop::OnDrag(Platform::PointerEventData& eventData) {
    if (!IsDragable()) return;
    if (DragDrop* ghost = Ghost()) ghost->transform()->SetPosition({eventData.position.x, eventData.position.y, 0});
}

void DragDrop::EndOfDrag() {
    if (!IsDragable()) return;
    if (DragDrop* ghost = Ghost()) ghost->gameObject()->SetActive(false);
    FadeColor(1);
    if (MenuCustomize* menu = GAME ? GAME->menuCustomize.Get() : nullptr) menu->TryToChange(this);
}

void DragDrop::OnDrop(Platform::PointerEventData&) {
    if (!IsDroppable()) return;
    if (MenuCustomize* menu = GAME ? GAME->menuCustomize.Get() : nullptr) menu->TryToChange(this);
}

void DragDrop::OnPointerClick(Platform::PointerEventData&) {
    if (_ddv && _ddv->stock == 0) OfferStockReward();
}

void DragDrop::OfferStockReward() {
    MenuReward* reward = GAME ? GAME->menuReward.Get() : nullptr;
    if (reward == nullptr) return;
    const int amount = _ddv->GetAddStock();
    reward->gameObject()->SetActive(true);
    Platform::Ref<DragDrop> self = this;
    reward->SetMenuReward(icon ? icon->sprite() : nullptr, amount, [self, amount] {
        // The amount is fixed when the offer is made but added to the stock at reward time: an
        // offer of 3 made at stock 0 gives 4 if one item came back meanwhile.
        if (!self || !self->_ddv) return;
        DragDropValues& values = *self->_ddv;
        values.stock = amount == DragDropValues::UNLIMITED ? DragDropValues::UNLIMITED : values.stock + amount;
        values.SetNbReward(values.NbReward() + 1);
        self->UpdateUI();
    });
}

}  // namespace Orvane
