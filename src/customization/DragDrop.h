#pragma once

#include <cstdint>
#include <vector>

#include "core/NQBehaviour.h"
#include "customization/DragDropValues.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace Orvane {

// Which customization panel a cell belongs to.
enum class DDType : int32_t { Monster = 0, Buff = 1 };

// A cell of the customization screen: an inventory cell (a source of drags) or a face cell (a target of drops). It
// never changes the customization itself: it reports its release and the drops it takes to the customization menu,
// which pairs the reports into an exchange. The menu's drag ghost follows the finger during a drag.
class DragDrop : public NQBehaviour,
                 public Platform::PointerDownHandler,
                 public Platform::PointerUpHandler,
                 public Platform::PointerClickHandler,
                 public Platform::DragHandler,
                 public Platform::EndDragHandler,
                 public Platform::DropHandler {
public:
    // The half alpha of a cell that cannot be dragged, or whose item is on its way.
    static constexpr float FADED = 0.5f;

    bool isDraggable = true;
    bool isDroppable = true;
    // The base image, whose colour travels with the item in an exchange.
    Platform::Ref<Platform::Image> image;
    std::vector<Platform::Ref<Platform::Image>> background;
    // The item's picture; its sprite is the cell's identity in every catalog lookup.
    Platform::Ref<Platform::Image> icon;
    // The padlock, shown while locked.
    Platform::Ref<Platform::Image> lockimg;

    // Scene wiring: none only for the drag ghost, which is never dropped onto, locked, stocked or refreshed.
    void SetValues(DragDropValues* values) { _ddv = values; }
    void SetType(DDType type) { _type = type; }
    DDType type() const { return _type; }
    DragDropValues* GetDDV() const { return _ddv.Get(); }

    bool IsDragable() const;
    bool IsDroppable() const;
    int Cost() const;
    // One item given back to the cell; its cost.
    int Stack();
    // One item taken from the cell; its cost.
    int Unstack();
    // Refreshes the labels, and draws the icon at full alpha when the cell can be dragged, else at half.
    void UpdateUI();
    void Lock();
    void Unlock();
    // The icon becomes the evolved monster's (and so do the monster faces that showed it); a buff cell only records
    // that it evolved.
    void Evolve();
    // The evolve button's action: Evolve, for a rewarded advertisement watched to its end.
    void RewardEvolve();
    // Only the alpha of the icon changes; its colour is white.
    void FadeColor(float alpha);
    // Takes `dd`'s icon sprite, not its colour.
    void ChangeSpriteAndColor(const DragDrop& dd);

    void OnPointerDown(Platform::PointerEventData& eventData) override;
    void OnPointerUp(Platform::PointerEventData& eventData) override { EndOfDrag(); }
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override { EndOfDrag(); }
    void OnDrop(Platform::PointerEventData& eventData) override;
    void OnPointerClick(Platform::PointerEventData& eventData) override;

private:
    // Hides the ghost and reports the cell, on release and again when the drag ends.
    void EndOfDrag();
    // A tap on a cell with no item left offers more of it against a rewarded advertisement.
    void OfferStockReward();
    static DragDrop* Ghost();

    Platform::Ref<DragDropValues> _ddv;
    DDType _type = DDType::Monster;
};

}  // namespace Orvane
