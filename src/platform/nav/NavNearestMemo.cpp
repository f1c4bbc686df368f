/*
 * A direct-mapped cache: the bits of the six floats form the key, its hash picks one slot, and a
 * slot answers only if its whole key matches.
 */
#include "platform/nav/NavNearestMemo.h"

#include <bit>

namespace Orvane::Platform {

// Comparing bits makes 0.0 and -0.0 different questions, which costs at most a repeated query.
NavNearestMemo::Key NavNearestMemo::KeyOf(const Vector3& point, const Vector3& halfExtents) {
    return {{std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y), std::bit_cast<uint32_t>(point.z),
             std::bit_cast<uint32_t>(halfExtents.x), std::bit_cast<uint32_t>(halfExtents.y),
             std::bit_cast<uint32_t>(halfExtents.z)}};
}

size_t NavNearestMemo::SlotOf(const Key& key) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const uint32_t word : key.bits) hash = (hash ^ word) * 0x100000001b3ull;
    // The remainder by 1024 keeps just the lowest ten bits, so higher bits are folded in first.
    return static_cast<size_t>(hash ^ (hash >> 29)) % SLOTS;
}

std::optional<NavNearestMemo::Answer> NavNearestMemo::Find(const Vector3& point, const Vector3& halfExtents) const {
    const Key key = KeyOf(point, halfExtents);
    const Slot& slot = _slots[SlotOf(key)];
    if (!slot.used || !(slot.key == key)) return std::nullopt;
    return slot.answer;
}

void NavNearestMemo::Remember(const Vector3& point, const Vector3& halfExtents, const Answer& answer) {
    const Key key = KeyOf(point, halfExtents);
    _slots[SlotOf(key)] = {true, key, answer};
}

}  // namespace Orvane::Platform
