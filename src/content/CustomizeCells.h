#pragma once

#include "customization/DragDrop.h"
#include "platform/math/Color.h"

namespace Orvane::Platform {
class Sprite;
class Transform;
}  // namespace Orvane::Platform

namespace Orvane::Content {

// One item as the customization screen shows it: its picture, the colour of its tile, its cost and starting stock.
struct CustomizeItem {
    Platform::Sprite* sprite = nullptr;
    Platform::Color tile;
    int cost = 0;
    int stock = -1;
};

// The cells of the customization screen. Every cell is a tile (its base image, whose colour travels with the item)
// with the item's icon, a cost badge in its upper right corner and a padlock over it while locked; inventory cells
// also show their stock under the icon.
class CustomizeCells {
public:
    static constexpr float FACE_SIZE = 170;
    static constexpr float INVENTORY_WIDTH = 176;
    static constexpr float INVENTORY_HEIGHT = 226;
    static constexpr float GHOST_SIZE = 210;

    // A cell the player drags items from.
    static DragDrop* AddInventoryCell(Platform::Transform& parent, const CustomizeItem& item, DDType type);
    // A face cell showing `item`, which takes drops.
    static DragDrop* AddFaceCell(Platform::Transform& parent, const CustomizeItem& item, DDType type);
    // The picture that follows the finger during a drag; it never takes pointers, so the drop finds the cell under it.
    static DragDrop* AddGhost(Platform::Transform& parent);
    // A closed padlock, made once and kept as "Sprites/UI/Padlock".
    static Platform::Sprite* Padlock();
    // A mana crystal, made once and kept as "Sprites/UI/Mana".
    static Platform::Sprite* ManaCrystal();
};

}  // namespace Orvane::Content
