#pragma once

#include <optional>
#include <vector>

#include "content/CustomizeCells.h"

namespace Orvane {
class BuffDatas;
class DiceDataAsset;
class MonsterDatas;
}  // namespace Orvane

namespace Orvane::Content {

// The inventory of one customization panel as designers author it: one item per monster evolution line (the roster's
// cost and stock of its base monster) or per buff (Buffs.json), cheapest first, so that the first two items are the
// free, unlimited ones that fill cleared faces.
class CustomizeInventory {
public:
    std::vector<CustomizeItem> items;
    // The catalog keys each item stands for: a monster and every monster it evolves into share its cell.
    std::vector<std::vector<int>> keys;

    static std::optional<CustomizeInventory> Monsters();
    static std::optional<CustomizeInventory> Buffs();

    // The item of the catalog key, or none.
    const CustomizeItem* ItemOf(int key) const;
    // The twelve starting faces: the face set's sprites on the first faces, each at the cost of its item, then the
    // first and second items in turn. False (logged) when a face shows an item of no cell.
    template <class Catalog>
    std::optional<std::vector<CustomizeItem>> StartingFaces(const DiceDataAsset& faceSet, const Catalog& catalog,
                                                            int count) const;

    // Points the catalog records at their cells (cells in item order).
    void Link(MonsterDatas& catalog, const std::vector<DragDrop*>& cells) const;
    void Link(BuffDatas& catalog, const std::vector<DragDrop*>& cells) const;

private:
    // Sorts cheapest first (authored order among equals) and checks the first two items.
    bool Finish(const char* panel);
};

}  // namespace Orvane::Content
