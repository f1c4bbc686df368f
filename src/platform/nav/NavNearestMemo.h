#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/math/Vector3.h"

namespace Orvane::Platform {

struct NavMeshPoint;

// Remembers the answers of recent nearest-point questions on one mesh, keyed by the exact bits of the point and the
// box asked about. The mesh never changes, so a remembered answer is the answer: agents chasing the same fighter ask
// the same question many times a frame. A new question takes the place of an older one with the same hash.
class NavNearestMemo {
public:
    struct Answer {
        bool found;
        uint64_t polygon;
        Vector3 position;
    };

    // The answer remembered for exactly this question, if any.
    std::optional<Answer> Find(const Vector3& point, const Vector3& halfExtents) const;
    void Remember(const Vector3& point, const Vector3& halfExtents, const Answer& answer);

private:
    static constexpr size_t SLOTS = 1024;

    struct Key {
        uint32_t bits[6];
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        bool used = false;
        Key key{};
        Answer answer{};
    };

    static Key KeyOf(const Vector3& point, const Vector3& halfExtents);
    static size_t SlotOf(const Key& key);

    std::array<Slot, SLOTS> _slots{};
};

}  // namespace Orvane::Platform
