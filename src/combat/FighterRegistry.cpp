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
    if (!_stale && _placedAt == Platform::Transform::ChangeCount()) return;
    _placements.resize(_monsters.size());
    for (size_t i = 0; i < _monsters.size(); ++i) {
        const Dicer* owner = _monsters[i]->Owner();
        _placements[i] = {_monsters[i]->transform()->position(), owner,
                          owner != nullptr ? owner->handle() : Platform::ObjectHandle{}};
    }
    _placedAt = Platform::Transform::ChangeCount();
    _stale = false;
}

FighterRegistry::Nearest<Monster> FighterRegistry::NearestMonster(const Platform::Vector3& from, const Dicer* side) {
    Refresh();
    Nearest<Monster> nearest{nullptr, std::numeric_limits<float>::infinity()};
    for (size_t i = 0; i < _placements.size(); ++i) {
        const Placement& placement = _placements[i];
        const float distance = Platform::Vector3::Distance(from, placement.position);
        if (!(distance <= nearest.distance)) continue;
        Monster& candidate = *_monsters[i];
        if (!Beats(distance, candidate, nearest.distance, nearest.fighter)) continue;
        const Dicer* owner = Platform::ObjectTable::IsAlive(placement.ownerHandle) ? placement.owner : nullptr;
        if (owner == side || !candidate.gameObject()->activeInHierarchy()) continue;
        nearest = {&candidate, distance};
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
