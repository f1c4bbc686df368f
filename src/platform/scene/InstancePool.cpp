#include "platform/scene/InstancePool.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace Orvane::Platform {

namespace {
// Records of copies destroyed elsewhere (with the map they stood under, say) are swept out once the records have
// doubled since the last sweep, and at least this many more.
constexpr size_t SWEEP_MARGIN = 64;
}  // namespace

GameObject* InstancePool::Take(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    const ObjectHandle source = original.handle();
    if (auto shelf = _shelves.find(source.index); shelf != _shelves.end() && shelf->second.original == source)
        if (GameObject* copy = Reuse(shelf->second, parent)) {
            Transform* placement = copy->transform();
            placement->SetLocalScale(original.transform()->localScale());
            placement->SetPositionAndRotation(position, rotation);
            copy->SetActive(original.activeSelf());
            return copy;
        }
    GameObject* copy = Instantiate(original, position, rotation, parent);
    if (copy == nullptr) return nullptr;
    if (_records.size() >= 2 * _recordsAtLastSweep + SWEEP_MARGIN) ForgetDeparted();
    _records[copy->handle().index] = {copy->handle(), source};
    return copy;
}

GameObject* InstancePool::Reuse(Shelf& shelf, Transform* parent) {
    while (!shelf.idle.empty()) {
        GameObject* copy = shelf.idle.back().Get();
        shelf.idle.pop_back();
        if (copy == nullptr || copy->IsDestroyRequested()) continue;
        auto record = _records.find(copy->handle().index);
        const bool known = record != _records.end() && record->second.copy == copy->handle();
        if (known) record->second.idle = false;
        // One left under another parent (an arena since replaced) is of no use here.
        if (!known || copy->transform()->parent() != parent) {
            Object::Destroy(copy);
            continue;
        }
        return copy;
    }
    return nullptr;
}

bool InstancePool::PutAway(GameObject& copy) {
    auto found = _records.find(copy.handle().index);
    if (found == _records.end() || found->second.copy != copy.handle() || copy.IsDestroyRequested()) return false;
    Record& record = found->second;
    if (record.idle) return true;
    Shelf& shelf = _shelves[record.original.index];
    if (shelf.original != record.original) {
        // The slot of an original that is gone, now another's.
        shelf.original = record.original;
        shelf.idle.clear();
    }
    record.idle = true;
    shelf.idle.emplace_back(&copy);
    copy.SetActive(false);
    return true;
}

size_t InstancePool::idleCount() const {
    size_t idle = 0;
    for (const auto& [slot, shelf] : _shelves)
        for (const Ref<GameObject>& copy : shelf.idle) idle += copy ? 1 : 0;
    return idle;
}

void InstancePool::ForgetDeparted() {
    std::erase_if(_records, [](const auto& entry) { return !ObjectTable::IsAlive(entry.second.copy); });
    _recordsAtLastSweep = _records.size();
}

}  // namespace Orvane::Platform
