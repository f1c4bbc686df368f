/*
 * Cuts a rectangle down to its filled part and adds that to a mesh. The linear fill emits one quad
 * and the radial fill a fan of triangles around the centre; both take texture coordinates from the
 * full rectangle through UvAt, so a partial fill reveals the picture instead of squeezing it.
 */
#include "platform/ui/ImageFill.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"
#include "platform/ui/UiMesh.h"

namespace Orvane::Platform::ImageFill {

namespace {
// Local y grows upward while v is 0 at the top row, hence the flip. A rectangle without width or
// height gives a fraction of 0 instead of dividing by zero.
Vector2 UvAt(const Rect& rect, Vector2 point) {
    const float u = rect.width != 0 ? (point.x - rect.x) / rect.width : 0;
    const float v = rect.height != 0 ? (point.y - rect.y) / rect.height : 0;
    return {u, 1 - v};
}

// Where a ray from the centre at this angle leaves the rectangle.
Vector2 EdgePoint(const Rect& rect, float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    const float halfWidth = rect.width * 0.5f, halfHeight = rect.height * 0.5f;
    float reach = INFINITY;
    // The nearer side stops the ray. A direction almost parallel to a pair of sides skips them,
    // which avoids dividing by nearly zero: in a 200 by 100 rectangle, 0 degrees reaches 100 and
    // 90 degrees reaches 50.
    if (std::fabs(direction.x) > 1e-6f) reach = std::min(reach, halfWidth / std::fabs(direction.x));
    if (std::fabs(direction.y) > 1e-6f) reach = std::min(reach, halfHeight / std::fabs(direction.y));
    return rect.center() + direction * reach;
}

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added turn to become 270.
float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

void AddWhole(UiMesh& mesh, const Rect& rect, const Color& color) {
    AddLinear(mesh, rect, true, false, 1, color);
}

void AddLinear(UiMesh& mesh, const Rect& rect, bool horizontal, bool fromFarEdge, float amount, const Color& color) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0) return;
    Rect band = rect;
    if (horizontal) {
        band.width = rect.width * amount;
        if (fromFarEdge) band.x = rect.xMax() - band.width;
    } else {
        band.height = rect.height * amount;
        if (fromFarEdge) band.y = rect.yMax() - band.height;
    }
    const Vector2 corners[4] = {band.min(), {band.xMin(), band.yMax()}, band.max(), {band.xMax(), band.yMin()}};
    UiVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {corners[i], UvAt(rect, corners[i]), color};
    mesh.AddQuad(quad);
}

void AddRadial(UiMesh& mesh, const Rect& rect, float startDegrees, bool clockwise, float amount, const Color& color) {
    amount = Mathf::Clamp01(amount);
    if (amount <= 0 || rect.width <= 0 || rect.height <= 0) return;
    const float sweep = amount * 360.0f;
    const float direction = clockwise ? -1.0f : 1.0f;
    // The corners inside the sweep break the boundary into straight pieces, so a fan through them covers the sector
    // exactly.
    const float cornerAngle = std::atan2(rect.height, rect.width) * Mathf::Rad2Deg;
    std::vector<float> along = {0, sweep};
    for (float corner : {cornerAngle, 180 - cornerAngle, 180 + cornerAngle, 360 - cornerAngle}) {
        // Offsets are measured from the start in the direction of travel. In a square, a quarter
        // clockwise from 90 sweeps 90 degrees: the corner at 45 gets offset 45 and is kept, while
        // the one at 135 gets 315 and is dropped. That leaves 0, 45 and 90, so two triangles.
        const float offset = Wrap360((corner - startDegrees) * direction);
        if (offset > 0 && offset < sweep) along.push_back(offset);
    }
    // The fan joins neighbouring points, so they must be in sweep order.
    std::sort(along.begin(), along.end());
    const Vector2 center = rect.center();
    const uint32_t hub = mesh.AddVertex(center, UvAt(rect, center), color);
    uint32_t previous = 0;
    for (size_t i = 0; i < along.size(); ++i) {
        const Vector2 point = EdgePoint(rect, startDegrees + along[i] * direction);
        const uint32_t current = mesh.AddVertex(point, UvAt(rect, point), color);
        if (i > 0) mesh.AddTriangle(hub, previous, current);
        previous = current;
    }
}

}  // namespace Orvane::Platform::ImageFill
