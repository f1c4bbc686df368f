/*
 * Projects a point of the arena through the game camera and puts the element there, once on
 * enabling and again late in each frame.
 */
#include "core/ScreenAnchor.h"

#include <algorithm>

#include "core/Cam.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

namespace Orvane {

void ScreenAnchor::OnEnable() {
    // Looked up before Place, which needs the canvas scale for its offsets.
    _canvas = gameObject()->GetComponentInParent<Platform::Canvas>(true);
    Place();
}

void ScreenAnchor::LateUpdate() { Place(); }

void ScreenAnchor::Place() {
    const Platform::Camera* camera = CAM ? CAM->nqCamera.Get() : nullptr;
    if (camera == nullptr) return;
    const Platform::Vector3 anchor = (target ? target->position() : worldPoint) + worldOffset;
    Platform::Vector3 screen = camera->WorldToScreenPoint(anchor);
    if (screen.z <= 0) return;
    const float scale = _canvas ? _canvas->scaleFactor() : 1;
    screen.x += screenOffset.x * scale;
    screen.y += screenOffset.y * scale;
    if (keepOnScreen) {
        const Platform::RectTransform* rect = gameObject()->GetComponent<Platform::RectTransform>();
        const float half = rect != nullptr ? rect->rect().width * scale * transform()->localScale().x / 2 : 0;
        const float reach = half + SIDE_MARGIN * scale;
        const float width = static_cast<float>(Platform::Screen::width());
        // With a width of 1000, a half width of 100 and a scale of 1, reach is 112 and x stays
        // between 112 and 888. An element too wide for that is centred, as clamp needs its lower
        // bound not to exceed the upper.
        screen.x = reach * 2 < width ? std::clamp(screen.x, reach, width - reach) : width / 2;
    }
    // The projected z is a distance from the camera, so the element keeps its own depth.
    screen.z = transform()->position().z;
    transform()->SetPosition(screen);
}

}  // namespace Orvane
