#pragma once

#include "platform/resources/Sprite.h"
#include "platform/scene/Component.h"
#include "progression/IKey.h"

namespace Orvane {

class DragDrop;

// A catalog item: its key, the sprite that identifies it on die faces, and its inventory cell on the customization
// screen.
class IData : public IKey {
public:
    virtual Platform::Sprite* Sprite() const = 0;

    // The cell is held as a plain component so the catalogs need not know the customization screen; the cast
    // happens where DragDrop is a complete type.
    template <class Cell = DragDrop>
    Cell* Dragdrop() const {
        return static_cast<Cell*>(DragdropComponent());
    }

protected:
    virtual Platform::Component* DragdropComponent() const = 0;
};

}  // namespace Orvane
