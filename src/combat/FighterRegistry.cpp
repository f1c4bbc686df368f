#include "combat/FighterRegistry.h"

#include <algorithm>
#include <limits>

#include "combat/Monster.h"
#include "dice/Dicer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Orvane {

namespace {
template <class T>
void Erase(std::vector<T*>& members, T* member) {
    auto it = std::find(members.begin(), members.end(), member);
    if (it == members.end()) return;
    *it = members.back();
    members.pop_back();
}

// Whether a candidate at `distance` takes the place of `best` at `bestDistance`: strictly nearer, or as near and
// earlier in scene order (the order a scan of the scene would meet them in). Never a candidate at +infinity or NaN.
template <class T>
bool Beats(float distance, const T& candidate, float bestDistance, const T* best) {
    if (distance < bestDistance) return true;
    return distance == bestDistance && best != nullptr &&
           candidate.gameObject()->sceneOrder() < best->gameObject()->sceneOrder();
}
}  // namespace

FighterRegistry* FighterRegistry::Find(const Platform::Component& member) {
    const Platform::GameObject* object = member.gameObject();
    Platform::Scene* scene = object != nullptr ? object->scene() : nullptr;
    return scene != nullptr ? scene->FindSystem<FighterRegistry>() : nullptr;
}

void FighterRegistry::Add(Monster& monster) {
    _monsters.push_back(&monster);
    _stale = true;
}

void FighterRegistry::Remove(Monster& monster) {
    Erase(_monsters, &monster);
    _stale = true;
}

void FighterRegistry::Add(Dicer& dicer) { _dicers.push_back(&dicer); }

void FighterRegistry::Remove(Dicer& dicer) {
    Erase(_dicers, &dicer);
    // Monsters of its side are now on no side.
    _stale = true;
}

void FighterRegistry::Refresh() {
    if (!_stale && _placedAt == Platform::Transform::WatchedChanges()) return;
    for (Side& side : _sides) side.grid.Clear();
    for (Monster* monster : _monsters) {
        const Dicer* owner = monster->Owner();
        const Platform::ObjectHandle ownerHandle = owner != nullptr ? owner->handle() : Platform::ObjectHandle{};
        auto side = std::find_if(_sides.begin(), _sides.end(),
                                 [&](const Side& s) { return s.owner == owner && s.ownerHandle == ownerHandle; });
        if (side == _sides.end()) side = _sides.insert(_sides.end(), Side{owner, ownerHandle, {}});
        Platform::Transform* placement = monster->transform();
        side->grid.Add(placement->position(), monster);
        // Until the next look, only a change of its own position or of its ancestors' placement can move the monster
        // (it turning, or growing on a hit, does not).
        placement->Watch(Platform::Transform::Watching::Position);
        for (Platform::Transform* t = placement->parent(); t != nullptr; t = t->parent())
            t->Watch(Platform::Transform::Watching::Placement);
    }
    std::erase_if(_sides, [](const Side& side) { return side.grid.empty(); });
    for (Side& side : _sides) side.grid.Build();
    _placedAt = Platform::Transform::WatchedChanges();
    _stale = false;
}

FighterRegistry::Nearest<Monster> FighterRegistry::NearestMonster(const Platform::Vector3& from, const Dicer* side) {
    Refresh();
    Nearest<Monster> nearest{nullptr, std::numeric_limits<float>::infinity()};
    for (const Side& other : _sides) {
        const Dicer* owner = Platform::ObjectTable::IsAlive(other.ownerHandle) ? other.owner : nullptr;
        if (owner == side) continue;
        other.grid.VisitWithin(from, nearest.distance, [&](const SideGrid::Member& member) {
            const float distance = Platform::Vector3::Distance(from, member.position);
            if (!Beats(distance, *member.monster, nearest.distance, nearest.fighter)) return;
            if (!member.monster->gameObject()->activeInHierarchy()) return;
            nearest = {member.monster, distance};
        });
    }
    return nearest;
}

FighterRegistry::Nearest<Dicer> FighterRegistry::NearestDicer(const Platform::Vector3& from, const Dicer* side,
                                                              const Dicer* decoy, float within) const {
    Nearest<Dicer> nearest{nullptr, within};
    for (Dicer* candidate : _dicers) {
        const float distance = Platform::Vector3::Distance(from, candidate->transform()->position());
        if (!Beats(distance, *candidate, nearest.distance, nearest.fighter)) continue;
        if (candidate == side || candidate == decoy || !candidate->gameObject()->activeInHierarchy()) continue;
        nearest = {candidate, distance};
    }
    return nearest;
}

}  // namespace Orvane
