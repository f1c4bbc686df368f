#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class RectTransform;
class UiMesh;

// Something a canvas draws in the rectangle of its object's RectTransform. While `raycastTarget` is set (and the
// graphic is enabled on an active object) it takes the pointers that land on its rectangle, however transparent it is.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // A multiplier on top of `color` that controls set (a pressed button darkens its image); white by default.
    const Color& tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    Color drawColor() const { return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a}; }

    RectTransform* rectTransform() const;

    // Fills `mesh` (cleared by the caller) with the graphic's triangles in the local space of its rect transform,
    // whose rectangle is `rect`. `pixelsPerUnit` says how many screen pixels a local unit covers.
    virtual void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) = 0;

private:
    Color _tint = Color::white();
};

}  // namespace Orvane::Platform
