#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class Camera;
class RectTransform;
class Transform;

// Where the local space of an element lands on screen: the affine map into the world, then the canvas's view.
struct UiPlacement {
    // World images of the local origin and of the local unit vectors.
    Vector3 origin;
    Vector3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};
    Canvas::RenderMode mode = Canvas::RenderMode::ScreenSpaceOverlay;
    const Camera* camera = nullptr;  // a world-space canvas's viewing camera

    // From the Transform chain: for one-off questions and the roots of a walk down the tree.
    static UiPlacement Of(const Transform& transform, const Canvas& canvas, const Camera* camera);
    static UiPlacement Of(const RectTransform& rect, const Canvas& canvas);
    // The placement of a child Transform, from this one (its parent's).
    UiPlacement Child(const Transform& child) const;

    Vector3 ToWorld(Vector3 local) const { return origin + axisX * local.x + axisY * local.y + axisZ * local.z; }
    // False when the canvas cannot show the point.
    bool ToScreen(Vector2 local, Vector2& screen) const {
        return Canvas::Project(mode, camera, ToWorld({local.x, local.y, 0}), screen);
    }
    // Screen pixels a local unit covers near the origin (text bakes its glyphs at the size it shows at).
    float PixelsPerUnit() const;
    // The corners of `local` on screen: lower left, upper left, upper right, lower right.
    bool Corners(const Rect& local, Vector2 (&screen)[4]) const;
    // Their bounding box; empty when the canvas cannot show them.
    Rect ScreenBounds(const Rect& local) const;
};

}  // namespace Orvane::Platform
