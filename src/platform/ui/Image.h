#pragma once

#include <cstdint>

#include "platform/resources/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace Orvane::Platform {

// A sprite (or plain colour without one) stretched over the rectangle, or partly filled: a band growing from one edge
// (Horizontal: fillOrigin 0 left, 1 right; Vertical: 0 bottom, 1 top) or a sector turning around the centre
// (Radial360: fillOrigin 0 bottom, 1 right, 2 top, 3 left).
class Image final : public Graphic {
public:
    enum class Type : uint8_t { Simple, Filled };
    enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keeps the sprite's proportions, as large as fits, placed by the pivot.
    bool preserveAspect = false;

    Sprite* sprite() const { return _sprite.Get(); }
    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    // 0 to 1; used by the Filled type.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelsPerUnit) override;

private:
    Rect DrawnRect(const Rect& rect) const;

    Ref<Sprite> _sprite;
    float _fillAmount = 1;
};

}  // namespace Orvane::Platform
