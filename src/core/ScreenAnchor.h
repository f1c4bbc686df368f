#pragma once

#include "core/NQBehaviour.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Orvane {

// Keeps an element of a screen-space canvas over a point of the arena as the game camera sees it: the point of
// `target` (or `worldPoint` when there is none) raised by `worldOffset`, then moved by `screenOffset` pixels of the
// reference layout. With `keepOnScreen` the whole element stays inside the screen's sides, a little clear of them so
// that it never looks cut. Behind the camera the element stays where it was.
class ScreenAnchor : public NQBehaviour {
public:
    static constexpr float SIDE_MARGIN = 12;  // reference pixels kept free between a kept element and the side

    Platform::Ref<Platform::Transform> target;
    Platform::Vector3 worldPoint;
    Platform::Vector3 worldOffset;
    Platform::Vector3 screenOffset;
    bool keepOnScreen = false;

    // Places the element now (LateUpdate does it every frame).
    void Place();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    Platform::Ref<Platform::Canvas> _canvas;  // whose scale turns the reference offset into pixels
};

}  // namespace Orvane
