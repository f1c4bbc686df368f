/*
 * Derives a sprite's size from its pixels and submits it with a bounding sphere for drawing.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/render/RenderFrame.h"

namespace Orvane::Platform {

Vector2 SpriteRenderer::size() const {
    const Sprite* shown = sprite();
    if (shown == nullptr) return Vector2::zero();
    const float perUnit = shown->pixelsPerUnit > 0 ? shown->pixelsPerUnit : 100.0f;
    return {static_cast<float>(shown->width()) / perUnit, static_cast<float>(shown->height()) / perUnit};
}

void SpriteRenderer::AppendTo(RenderFrame& frame, const Matrix4x4& localToWorld) const {
    const Sprite* shown = sprite();
    if (shown == nullptr || color.a <= 0) return;
    const Vector2 extent = size();
    // The pivot sits at the local origin, so a pivot of (0.5, 0) on a sprite 2 units high puts the
    // centre 1 unit up.
    const Vector3 localCenter{(0.5f - shown->pivot.x) * extent.x, (0.5f - shown->pivot.y) * extent.y, 0};
    // The quad is flat, so only the x and y axes count.
    const float scale = std::max(localToWorld.GetColumn(0).magnitude(), localToWorld.GetColumn(1).magnitude());
    frame.AddUnlit(UnlitDraw::Kind::Sprite, *this, localToWorld, localToWorld.MultiplyPoint3x4(localCenter),
                   extent.magnitude() * 0.5f * scale);
}

}  // namespace Orvane::Platform
