/*
 * Glides a scroll view to a page by tweening its normalized position; the end of a drag picks the
 * page.
 */
#include "customization/ScrollPageSnap.h"

#include <cmath>

#include "platform/tween/Tweens.h"

namespace Orvane {

void ScrollPageSnap::ScrollTo(Platform::ScrollRect& view, float page, float duration) {
    view.StopMovement();
    // A glide still running would pull the same position towards its old page.
    Platform::Tweens::Kill(&view);
    Platform::Ref<Platform::ScrollRect> target = &view;
    Platform::Tweens::To(
        &view, [target] { return target->normalizedPosition(); },
        [target](const Platform::Vector2& position) { target->SetNormalizedPosition(position); },
        Platform::Vector2{page, view.verticalNormalizedPosition()}, duration);
}

void ScrollPageSnap::OnEndDrag(Platform::PointerEventData&) {
    // Ending at 0.4 returns to page 0, at 0.6 goes on to page 1.
    if (auto* view = GetComponent<Platform::ScrollRect>())
        ScrollTo(*view, std::round(view->horizontalNormalizedPosition()));
}

}  // namespace Orvane
