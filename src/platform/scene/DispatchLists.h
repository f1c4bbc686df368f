#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace Orvane::Platform {

// The components that have per-frame hooks, one list per hook, in the order they run: execution order (lower
// first), then scene order. The lists change by pieces: components join when they are attached, leave when they are
// destroyed, and a move in the hierarchy sorts them again; all of it takes effect at the next Refresh, so a pass
// over a list sees the scene as it stood when the pass began.
class DispatchLists {
public:
    struct Entry {
        Component* component;
        ObjectHandle handle;  // the component is gone once this no longer resolves
        int order;            // its execution order
    };

    void Join(Component& component);
    // Some components were destroyed (their entries go at the next Refresh).
    void MarkDeparted() { _departed = true; }
    // Some object moved in the hierarchy.
    void MarkReordered() { _reordered = true; }
    void Refresh();

    const std::vector<Entry>& List(FrameHook hook) const { return _lists[IndexOf(hook)]; }

    // Execution order, then scene order.
    static bool RunsBefore(const Component& a, int orderA, const Component& b, int orderB);

private:
    static int IndexOf(FrameHook hook) { return hook == HOOK_FIXED_UPDATE ? 0 : (hook == HOOK_UPDATE ? 1 : 2); }
    static bool EntryBefore(const Entry& a, const Entry& b);

    std::vector<Entry> _lists[3];
    std::vector<Entry> _joining;
    std::vector<Component*> _joined;
    bool _departed = false;
    bool _reordered = false;
};

}  // namespace Orvane::Platform
