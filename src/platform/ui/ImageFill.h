#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class UiMesh;

// The geometry of an image, whole or partly filled, already cut: the texture spans `rect`, and only the filled part
// is emitted. Amounts are fractions from 0 (nothing) to 1 (everything).
namespace ImageFill {

void AddWhole(UiMesh& mesh, const Rect& rect, const Color& color);
// A band growing from one edge: horizontally from the left (or the right when `fromFarEdge`), vertically from the
// bottom (or the top).
void AddLinear(UiMesh& mesh, const Rect& rect, bool horizontal, bool fromFarEdge, float amount, const Color& color);
// A sector around the centre starting at `startDegrees` (counter-clockwise from the right: 90 is the top) and sweeping
// amount × 360 degrees clockwise or counter-clockwise.
void AddRadial(UiMesh& mesh, const Rect& rect, float startDegrees, bool clockwise, float amount, const Color& color);

}  // namespace ImageFill
}  // namespace Orvane::Platform
