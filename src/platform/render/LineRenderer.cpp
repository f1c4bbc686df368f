/*
 * Hands the line to the frame as an unlit draw, with a bounding sphere around its placed points;
 * fewer than two points draw nothing.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/render/RenderFrame.h"

namespace Orvane::Platform {

void LineRenderer::AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const {
    if (_positions.size() < 2) return;
    const Matrix4x4 placement = useWorldSpace ? Matrix4x4::identity() : localToWorld;
    Vector3 low = placement.MultiplyPoint3x4(_positions.front()), high = low;
    for (const Vector3& point : _positions) {
        const Vector3 p = placement.MultiplyPoint3x4(point);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // The sphere is centred on the box of the points and grows by the greater width, since the
    // strip reaches beyond them.
    frame.AddUnlit(UnlitDraw::Kind::Line, *this, placement, (low + high) * 0.5f,
                   (high - low).magnitude() * 0.5f + std::max(startWidth, endWidth));
}

}  // namespace Orvane::Platform
