/*
 * Corrects the element's horizontal position late in each frame: it goes back to the place
 * recorded at Awake, measures its corners and moves sideways just far enough to clear the margin.
 */
#include "core/KeepInsideScreen.h"

#include <algorithm>

#include "core/ScreenAnchor.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Orvane {

void KeepInsideScreen::Awake() {
    NQBehaviour::Awake();
    _place = transform()->localPosition();
    _canvas = gameObject()->GetComponentInParent<Platform::Canvas>(true);
}

void KeepInsideScreen::LateUpdate() {
    // Undoing the last shift first keeps the corrections from adding up.
    transform()->SetLocalPosition(_place);
    const auto* rect = GetComponent<Platform::RectTransform>();
    if (rect == nullptr) return;
    const auto corners = rect->GetWorldCorners();
    const float left = corners[0].x, right = corners[2].x;
    const float screenWidth = static_cast<float>(Platform::Screen::width());
    const float margin = ScreenAnchor::SIDE_MARGIN * (_canvas ? _canvas->scaleFactor() : 1);
    float shift = 0;
    // An element too wide for both margins is centred. Otherwise, on a screen of 1000 with a
    // margin of 12, a right edge at 1050 gives a shift of 988 - 1050 = -62.
    if (right - left + 2 * margin >= screenWidth) shift = screenWidth / 2 - (left + right) / 2;
    else if (left < margin) shift = margin - left;
    else if (right > screenWidth - margin) shift = screenWidth - margin - right;
    if (shift == 0) return;
    Platform::Vector3 at = transform()->position();
    at.x += shift;
    transform()->SetPosition(at);
}

}  // namespace Orvane
