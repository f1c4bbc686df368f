/*
 * Turns the monster roster or the buff catalogue into the content of one customization panel, held
 * as two parallel lists: the item and the keys at one index describe the same cell. Both loaders
 * fill the lists and then call Finish, which sorts them and refuses an inventory whose first two
 * items cannot fill cleared faces. StartingFaces relies on that check for the faces its face set
 * does not cover. Link comes last, once cells exist in the order of the sorted items, and stores
 * them in the catalog records.
 */
#include "content/CustomizeInventory.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <set>
#include <string>

#include "content/BuffCatalog.h"
#include "content/MonsterBuilder.h"
#include "content/MonsterRoster.h"
#include "dice/DiceDataAsset.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "progression/BuffDatas.h"
#include "progression/MonsterDatas.h"

namespace Orvane::Content {

namespace {
// A tile in the item's own colour, dark enough for the white labels.
Platform::Color TileOf(const Platform::Color& color) { return {color.r * 0.55f, color.g * 0.55f, color.b * 0.55f, 1}; }

// Works on its own vector of records and hands the whole set back through `store`. A record whose
// key is in no line keeps the cell it had; if a key were in two lines, the later cell would win.
template <class Record>
void LinkRecords(std::vector<Record> records, const CustomizeInventory& inventory, const std::vector<DragDrop*>& cells,
                 const std::function<void(std::vector<Record>)>& store) {
    for (Record& record : records)
        for (size_t i = 0; i < inventory.keys.size() && i < cells.size(); ++i)
            if (std::count(inventory.keys[i].begin(), inventory.keys[i].end(), record.Key()) > 0)
                record.dragdrop = cells[i];
    store(std::move(records));
}
}  // namespace

std::optional<CustomizeInventory> CustomizeInventory::Monsters() {
    const std::optional<std::vector<MonsterSpec>> roster = MonsterRoster::Load();
    if (!roster) return std::nullopt;
    // Keys that some monster evolves into. They get no cell of their own but join the line of the
    // monster they come from.
    std::set<int> evolved;
    for (const MonsterSpec& spec : *roster)
        if (spec.evolveKey != MonsterRoster::NO_EVOLUTION) evolved.insert(spec.evolveKey);
    // Gives null for a key no monster has, which ends the walk along a line. The pointer leads
    // into `roster`, so it must not outlive this function.
    const auto byKey = [&](int key) -> const MonsterSpec* {
        for (const MonsterSpec& spec : *roster)
            if (spec.key == key) return &spec;
        return nullptr;
    };
    CustomizeInventory inventory;
    for (const MonsterSpec& spec : *roster) {
        // With 1 evolving into 2 and 2 into 3, `evolved` holds 2 and 3, so only 1 makes an item
        // and its keys become {1, 2, 3}.
        if (evolved.count(spec.key) != 0) continue;
        auto* sprite = Platform::Resources::Load<Platform::Sprite>(MonsterBuilder::SPRITE_FOLDER + spec.name);
        inventory.items.push_back({sprite, TileOf(spec.color), spec.cost, spec.stock});
        // This reference stays valid while the line is filled because `keys` itself does not grow
        // until the next monster.
        std::vector<int>& line = inventory.keys.emplace_back();
        // The roster refuses evolution cycles, but a line is walked at most once per monster anyway.
        for (const MonsterSpec* step = &spec; step != nullptr && line.size() <= roster->size();
             step = byKey(step->evolveKey))
            line.push_back(step->key);
    }
    if (!inventory.Finish("monster")) return std::nullopt;
    return inventory;
}

std::optional<CustomizeInventory> CustomizeInventory::Buffs() {
    const std::optional<std::vector<BuffEntry>> entries = BuffCatalog::Load();
    if (!entries) return std::nullopt;
    CustomizeInventory inventory;
    for (const BuffEntry& entry : *entries) {
        auto* sprite =
            Platform::Resources::Load<Platform::Sprite>(std::string(BuffCatalog::SPRITE_FOLDER) + entry.name);
        inventory.items.push_back({sprite, TileOf(entry.color), entry.cost, entry.stock});
        // A buff has no line to walk, so its cell stands for a single key; the entry is still
        // needed to keep `keys` level with `items`.
        inventory.keys.push_back({entry.key});
    }
    if (!inventory.Finish("buff")) return std::nullopt;
    return inventory;
}

bool CustomizeInventory::Finish(const char* panel) {
    // Sorts indices rather than items, so that each item takes its keys along. Costs {3, 0, 1, 0}
    // give the order {1, 3, 2, 0}: the two free items lead, in the order they were authored.
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].cost < items[b].cost; });
    CustomizeInventory sorted;
    for (size_t i : order) {
        sorted.items.push_back(items[i]);
        sorted.keys.push_back(keys[i]);
    }
    *this = std::move(sorted);
    for (size_t i = 0; i < 2; ++i) {
        // The size test comes first, so an inventory of fewer than two items fails here instead of
        // being read past its end.
        if (i < items.size() && items[i].cost == 0 && items[i].stock == DragDropValues::UNLIMITED &&
            items[i].sprite != nullptr)
            continue;
        Platform::Log::Error("content", std::string("the ") + panel +
                                            " inventory needs two free, unlimited items with an icon to fill "
                                            "cleared faces");
        return false;
    }
    return true;
}

const CustomizeItem* CustomizeInventory::ItemOf(int key) const {
    // The result points into `items` and is good only until that vector changes.
    for (size_t i = 0; i < keys.size(); ++i)
        if (std::count(keys[i].begin(), keys[i].end(), key) > 0) return &items[i];
    return nullptr;
}

// All or nothing: one face without a cell gives no list at all. Sprites beyond `count` are
// ignored.
template <class Catalog>
std::optional<std::vector<CustomizeItem>> CustomizeInventory::StartingFaces(const DiceDataAsset& faceSet,
                                                                            const Catalog& catalog, int count) const {
    std::vector<CustomizeItem> faces;
    const std::vector<Platform::Sprite*>& sprites = faceSet.GetArraySprites();
    for (int i = 0; i < count; ++i) {
        if (static_cast<size_t>(i) >= sprites.size()) {
            // The parity of the face index picks the item, not the number of faces filled so far:
            // after three sprites, face 3 gets item 1 and face 4 gets item 0.
            faces.push_back(items[static_cast<size_t>(i) % 2]);
            continue;
        }
        const auto* record = catalog.GetData(sprites[static_cast<size_t>(i)]);
        // A sprite unknown to the catalog and a record whose key has no cell both end as null and
        // share the error below.
        const CustomizeItem* item = record != nullptr ? ItemOf(record->Key()) : nullptr;
        if (item == nullptr) {
            Platform::Log::Error("content",
                                 "starting face " + std::to_string(i) + " shows an item of no inventory cell");
            return std::nullopt;
        }
        // The face shows its own picture (an evolved monster, say) at the cost of its line's cell.
        CustomizeItem face = *item;
        face.sprite = sprites[static_cast<size_t>(i)];
        faces.push_back(face);
    }
    return faces;
}

// The template's body is in this source file, so other files can only link to the versions
// instantiated here. A further catalog type needs its own line.
template std::optional<std::vector<CustomizeItem>> CustomizeInventory::StartingFaces(const DiceDataAsset&,
                                                                                     const MonsterDatas&, int) const;
template std::optional<std::vector<CustomizeItem>> CustomizeInventory::StartingFaces(const DiceDataAsset&,
                                                                                     const BuffDatas&, int) const;

void CustomizeInventory::Link(MonsterDatas& catalog, const std::vector<DragDrop*>& cells) const {
    // The record type is spelled out because it cannot be deduced from a lambda passed as a
    // std::function.
    LinkRecords<MonsterData>(catalog.datas(), *this, cells,
                             [&](std::vector<MonsterData> records) { catalog.SetDatas(std::move(records)); });
}

void CustomizeInventory::Link(BuffDatas& catalog, const std::vector<DragDrop*>& cells) const {
    LinkRecords<BuffData>(catalog.datas(), *this, cells,
                          [&](std::vector<BuffData> records) { catalog.SetDatas(std::move(records)); });
}

}  // namespace Orvane::Content
