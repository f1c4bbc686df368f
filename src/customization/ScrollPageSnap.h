#pragma once

#include "core/NQBehaviour.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"

namespace Orvane {

// Beside a horizontal scroll view of whole pages: a drag that lets go between two pages glides to the nearer one.
class ScrollPageSnap : public NQBehaviour, public Platform::EndDragHandler {
public:
    static constexpr float SNAP_TIME = 0.2f;

    // Glides the view to the page at horizontal normalized position `page` (0 the first, 1 the second).
    static void ScrollTo(Platform::ScrollRect& view, float page, float duration = SNAP_TIME);

    void OnEndDrag(Platform::PointerEventData& eventData) override;
};

}  // namespace Orvane
