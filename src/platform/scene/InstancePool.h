#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane::Platform {

// Copies of originals kept for reuse. A copy put away is deactivated, and the next Take of the same original under the
// same parent hands it out again, placed anew, in place of a fresh Instantiate: for short-lived copies made by the
// hundred (the sparks of every blow in a fight) that spares copying and freeing a whole hierarchy each time. A copy
// taken again comes back to life through OnEnable (not Awake or Start) with its components as they were left.
class InstancePool final : public SceneSystem {
public:
    explicit InstancePool(Scene& scene) : SceneSystem(scene) {}

    uint32_t Phases() const override { return 0; }
    void Tick(FramePhase) override {}

    // An active copy of `original` under `parent` (none: a root of this scene) at the world `position` and
    // `rotation`, with the original's local scale, as Instantiate makes it.
    GameObject* Take(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                     Transform* parent = nullptr);
    // Deactivates `copy` and keeps it for a later Take. False, and nothing done, for an object that Take did not hand
    // out or whose destruction was asked for.
    bool PutAway(GameObject& copy);

    // Copies put away and still there.
    size_t idleCount() const;

private:
    struct Record {
        ObjectHandle copy;
        ObjectHandle original;
        bool idle = false;
    };
    struct Shelf {
        ObjectHandle original;
        std::vector<Ref<GameObject>> idle;
    };

    // A copy put away earlier that can stand under `parent`; copies that cannot are dropped.
    GameObject* Reuse(Shelf& shelf, Transform* parent);
    void ForgetDeparted();

    std::unordered_map<uint32_t, Record> _records;  // by the copy's object-table slot
    std::unordered_map<uint32_t, Shelf> _shelves;   // by the original's slot
    size_t _recordsAtLastSweep = 0;
};

}  // namespace Orvane::Platform
