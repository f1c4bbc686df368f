#pragma once

#include <cstdint>
#include <vector>

#include "combat/SideGrid.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"

namespace Orvane {

class Dicer;
class Monster;

// The fighters of one scene: every Monster and every Dicer that has come to life in it and is not destroyed yet, so
// that a target choice visits the fighters rather than the scene. Members join in their creation hook and leave in
// their destruction hook; whether one is on an active object is read when it is a candidate.
class FighterRegistry final : public Platform::SceneSystem {
public:
    // The nearest fighter found, with its distance; none and +infinity when there is none.
    template <class T>
    struct Nearest {
        T* fighter;
        float distance;
    };

    explicit FighterRegistry(Platform::Scene& scene) : SceneSystem(scene) {}

    uint32_t Phases() const override { return 0; }
    void Tick(Platform::FramePhase) override {}

    // The registry of `scene`, made on first use.
    static FighterRegistry& Of(Platform::Scene& scene) { return scene.System<FighterRegistry>(); }
    // The registry of the scene `member` is in, if it has one.
    static FighterRegistry* Find(const Platform::Component& member);

    void Add(Monster& monster);
    void Remove(Monster& monster);
    // A monster changed sides.
    void OwnerChanged() { _stale = true; }
    void Add(Dicer& dicer);
    void Remove(Dicer& dicer);

    // Of the monsters on active objects whose owner is not `side`, the one nearest `from` (3-D distance); of several
    // as near, the first in scene order.
    Nearest<Monster> NearestMonster(const Platform::Vector3& from, const Dicer* side);
    // The same over the dicers on active objects other than `side` and `decoy`, counting only those strictly nearer
    // than `within`.
    Nearest<Dicer> NearestDicer(const Platform::Vector3& from, const Dicer* side, const Dicer* decoy, float within) const;

private:
    // The monsters of one side, by where they stood when the registry last looked.
    struct Side {
        const Dicer* owner;
        Platform::ObjectHandle ownerHandle;  // the side's owner reads as none once this no longer resolves
        SideGrid grid;
    };

    // Looks at every monster again when a member, a side or a watched Transform changed since the last look.
    void Refresh();

    std::vector<Monster*> _monsters;
    std::vector<Side> _sides;
    std::vector<Dicer*> _dicers;
    uint64_t _placedAt = 0;
    bool _stale = true;
};

}  // namespace Orvane
