#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Orvane::Platform {

// A raycast target found under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;  // the graphic's object
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;  // of its canvas
    int depth = 0;         // drawing order over the whole user interface: higher is drawn later, on top
    bool IsValid() const { return gameObject.IsLive(); }
};

// One contact as the user interface follows it from press to release. Positions are screen pixels, y up.
struct PointerEventData {
    int64_t pointerId = 0;
    Vector2 position;
    Vector2 delta;  // since the previous event of this contact
    Vector2 pressPosition;
    // The object that took the press (the nearest with a press handler, else with a click handler), the object under
    // the press, and the object being dragged (the nearest with a drag handler).
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    // Still a click if released over the pressed object: no drag has begun.
    bool eligibleForClick = false;
};

}  // namespace Orvane::Platform
