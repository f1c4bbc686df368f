/*
 * A plain record tying a catalog key and a sprite to a buff and its cell component, read through
 * the IData interface.
 */
#pragma once

#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "progression/Buff.h"
#include "progression/IData.h"

namespace Orvane {

// One buff of the catalog.
class BuffData : public IData {
public:
    int key = 0;
    Platform::Ref<Platform::Sprite> sprite;
    Platform::Ref<Platform::Component> dragdrop;
    Orvane::Buff buff = Orvane::Buff::Sword;

    int Key() const override { return key; }
    void SetKey(int value) { key = value; }
    Platform::Sprite* Sprite() const override { return sprite.Get(); }
    void SetSprite(Platform::Sprite* value) { sprite = value; }
    // The body is compiled where it is called, so the cell's full type is needed there and not in
    // this header. The default argument lets a bare nullptr be passed.
    template <class Cell = DragDrop>
    void SetDragdrop(Cell* cell) {
        dragdrop = cell;
    }

protected:
    Platform::Component* DragdropComponent() const override { return dragdrop.Get(); }
};

}  // namespace Orvane
