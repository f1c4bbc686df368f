/*
 * Builds the map from an element's local space to the world, either from a Transform directly or
 * by composing a parent's placement with a child's local values, and measures rectangles through
 * it on screen. Projection can fail for a point, and the measuring methods each turn that into a
 * result of their own.
 */
#include "platform/ui/UiPlacement.h"

#include <algorithm>

#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

UiPlacement UiPlacement::Of(const Transform& transform, const Canvas& canvas, const Camera* camera) {
    const Vector3 origin = transform.position();
    // Subtracting the origin leaves directions that carry rotation and scale but no translation.
    return {origin,
            transform.TransformPoint({1, 0, 0}) - origin,
            transform.TransformPoint({0, 1, 0}) - origin,
            transform.TransformPoint({0, 0, 1}) - origin,
            canvas.renderMode,
            camera};
}

UiPlacement UiPlacement::Of(const RectTransform& rect, const Canvas& canvas) {
    return Of(*rect.transform(), canvas, canvas.viewingCamera());
}

UiPlacement UiPlacement::Child(const Transform& child) const {
    const Quaternion rotation = child.localRotation();
    const Vector3 scale = child.localScale();
    UiPlacement placement = *this;
    // Goes through this placement's axes, the parent's: with axisX (2, 0, 0), a child at local x =
    // 3 moves the origin by 6.
    placement.origin = ToWorld(child.localPosition());
    const Vector3 x = rotation * Vector3{scale.x, 0, 0}, y = rotation * Vector3{0, scale.y, 0},
                  z = rotation * Vector3{0, 0, scale.z};
    // The child's scaled and rotated axes are re-expressed in the parent's, which keeps the skew
    // that a rotated child gets under uneven scale.
    placement.axisX = axisX * x.x + axisY * x.y + axisZ * x.z;
    placement.axisY = axisX * y.x + axisY * y.y + axisZ * y.z;
    placement.axisZ = axisX * z.x + axisY * z.y + axisZ * z.z;
    return placement;
}

float UiPlacement::PixelsPerUnit() const {
    Vector2 origin, up;
    // Falls back to 1 when either point cannot be projected, so callers still get a usable scale.
    if (!ToScreen({0, 0}, origin) || !ToScreen({0, 1}, up)) return 1;
    return Vector2::Distance(origin, up);
}

bool UiPlacement::Corners(const Rect& local, Vector2 (&screen)[4]) const {
    return ToScreen(local.min(), screen[0]) && ToScreen({local.xMin(), local.yMax()}, screen[1]) &&
           ToScreen(local.max(), screen[2]) && ToScreen({local.xMax(), local.yMin()}, screen[3]);
}

Rect UiPlacement::ScreenBounds(const Rect& local) const {
    Vector2 corners[4];
    if (!Corners(local, corners)) return {};
    Vector2 min = corners[0], max = corners[0];
    // Rotation can put any corner at an extreme, so all four are compared.
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::MinMax(min, max);
}

}  // namespace Orvane::Platform
