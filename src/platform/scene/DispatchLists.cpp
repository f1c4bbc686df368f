/*
 * Gathers components that join and folds them into the sorted per-hook lists on Refresh. Joins,
 * departures and moves are only noted until then. Refresh removes dead entries, sorts again after
 * moves, and adds newcomers last.
 */
#include "platform/scene/DispatchLists.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace Orvane::Platform {

namespace {
// Beyond this many newcomers to a list, sorting the whole list once beats inserting each in its place.
constexpr size_t MAX_INSERTS = 16;
// Same order as IndexOf, since Refresh pairs HOOKS[i] with _lists[i].
constexpr FrameHook HOOKS[3] = {HOOK_FIXED_UPDATE, HOOK_UPDATE, HOOK_LATE_UPDATE};
}  // namespace

bool DispatchLists::RunsBefore(const Component& a, int orderA, const Component& b, int orderB) {
    if (orderA != orderB) return orderA < orderB;
    const uint64_t placeA = a.gameObject()->sceneOrder(), placeB = b.gameObject()->sceneOrder();
    if (placeA != placeB) return placeA < placeB;
    return a._attachOrder < b._attachOrder;
}

bool DispatchLists::EntryBefore(const Entry& a, const Entry& b) {
    return RunsBefore(*a.component, a.order, *b.component, b.order);
}

void DispatchLists::Join(Component& component) {
    // The 0 is a placeholder; Refresh asks for the real execution order.
    if (component._frameHooks != HOOK_NONE) _joining.push_back({&component, component.handle(), 0});
}

void DispatchLists::Refresh() {
    // Must come before any sorting, because EntryBefore dereferences the components.
    if (_departed) {
        for (auto& list : _lists)
            std::erase_if(list, [](const Entry& entry) { return !ObjectTable::IsAlive(entry.handle); });
        _departed = false;
    }
    if (_reordered) {
        for (auto& list : _lists) std::sort(list.begin(), list.end(), EntryBefore);
        _reordered = false;
    }
    if (_joining.empty()) return;
    _joined.clear();
    for (const Entry& entry : _joining)
        if (ObjectTable::IsAlive(entry.handle)) _joined.push_back(entry.component);
    _joining.clear();
    for (int i = 0; i < 3; ++i) {
        std::vector<Entry>& list = _lists[i];
        const size_t before = list.size();
        for (Component* component : _joined)
            if (component->_frameHooks & HOOKS[i])
                list.push_back({component, component->handle(), component->ExecutionOrder()});
        const size_t added = list.size() - before;
        if (added == 0) continue;
        if (added > MAX_INSERTS) {
            std::sort(list.begin(), list.end(), EntryBefore);
            continue;
        }
        // Each newcomer moves down into its place among those before it.
        for (size_t k = before; k < list.size(); ++k) {
            // Copied first, as the shift overwrites slot k. With orders 0, 5 and newcomer 3, the 5
            // moves up and 3 takes index 1.
            const Entry entry = list[k];
            auto place = std::upper_bound(list.begin(), list.begin() + static_cast<ptrdiff_t>(k), entry, EntryBefore);
            std::move_backward(place, list.begin() + static_cast<ptrdiff_t>(k), list.begin() + static_cast<ptrdiff_t>(k) + 1);
            *place = entry;
        }
    }
}

}  // namespace Orvane::Platform
