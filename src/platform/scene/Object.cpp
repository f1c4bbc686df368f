/*
 * Hands out the handles that identify live objects and withdraws them when the objects go. Acquire
 * fills a slot, taking the most recently freed one first, and Release empties it and advances its
 * generation. The globals in Detail mirror the table for the inline lookups in the header.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace Orvane::Platform {

namespace ObjectTable::Detail {
const Slot* slots = nullptr;
size_t slotCount = 0;
uint64_t releases = 0;
}  // namespace ObjectTable::Detail

namespace {
using ObjectTable::Detail::Slot;

struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 reserved
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

// Never destroyed: objects held by other statics may be released during static destruction, in any order.
Table& TheTable() {
    static Table* const table = new Table;
    return *table;
}
}  // namespace

namespace ObjectTable {

ObjectHandle Acquire(Object* object) {
    Table& table = TheTable();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.push_back(Slot{});
        // push_back may have moved the storage, so the pointer that Resolve reads is renewed along
        // with the count.
        Detail::slots = table.slots.data();
        Detail::slotCount = table.slots.size();
    }
    table.slots[index].object = object;
    ++table.live;
    return {index, table.slots[index].generation};
}

void Release(ObjectHandle handle) {
    Table& table = TheTable();
    if (handle.index == 0 || handle.index >= table.slots.size()) return;
    Slot& slot = table.slots[handle.index];
    if (slot.generation != handle.generation) return;
    slot.object = nullptr;
    // A handle {5, 1} stops matching once slot 5 moves to generation 2, even after another object
    // takes the slot.
    ++slot.generation;
    ++ObjectTable::Detail::releases;
    table.freeSlots.push_back(handle.index);
    --table.live;
}

size_t LiveCount() { return TheTable().live; }

}  // namespace ObjectTable

void Object::Destroy(Object* object) {
    if (!IsLive(object) || object->IsDestroyRequested()) return;
    object->RequestDestroy();
}

}  // namespace Orvane::Platform
