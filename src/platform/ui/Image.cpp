/*
 * Turns an image's settings into triangles. PopulateMesh picks the sprite as texture, shrinks the
 * rectangle through DrawnRect if proportions are to be kept, and hands the result to ImageFill,
 * whole or by fill method.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/ImageFill.h"
#include "platform/ui/UiMesh.h"

namespace Orvane::Platform {

namespace {
// Radial360 origins bottom, right, top, left as angles counter-clockwise from the right.
constexpr float RADIAL_ORIGIN_DEGREES[4] = {-90, 0, 90, 180};
}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }

Rect Image::DrawnRect(const Rect& rect) const {
    const Sprite* shown = sprite();
    if (!preserveAspect || shown == nullptr || shown->height() <= 0 || rect.width <= 0 || rect.height <= 0)
        return rect;
    const float spriteAspect = static_cast<float>(shown->width()) / static_cast<float>(shown->height());
    // The local origin is the pivot, so the pivot fraction can be read back from the rectangle: x
    // = -50 with width 100 gives 0.5.
    const Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    Rect drawn = rect;
    // Too wide for the sprite, so the width shrinks. A square sprite in a 100 by 50 rectangle with
    // x = -50 and pivot 0.5 becomes 50 wide at x = -25.
    if (rect.width / rect.height > spriteAspect) {
        drawn.width = rect.height * spriteAspect;
        drawn.x += (rect.width - drawn.width) * pivot.x;
    } else {
        drawn.height = rect.width / spriteAspect;
        drawn.y += (rect.height - drawn.height) * pivot.y;
    }
    return drawn;
}

void Image::PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) {
    mesh.texture.sprite = sprite();
    const Rect drawn = DrawnRect(rect);
    const Color shade = drawColor();
    if (type == Type::Simple) {
        ImageFill::AddWhole(mesh, drawn, shade);
        return;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical:
            ImageFill::AddLinear(mesh, drawn, fillMethod == FillMethod::Horizontal, fillOrigin == 1, _fillAmount,
                                 shade);
            break;
        case FillMethod::Radial360:
            // The unsigned cast keeps the index within 0 to 3 even for a negative fillOrigin.
            ImageFill::AddRadial(mesh, drawn, RADIAL_ORIGIN_DEGREES[static_cast<unsigned>(fillOrigin) % 4],
                                 fillClockwise, _fillAmount, shade);
            break;
    }
}

}  // namespace Orvane::Platform
