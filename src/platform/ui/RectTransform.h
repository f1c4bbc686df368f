#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace Orvane::Platform {

class Canvas;

// The 2D layout of a user-interface object: a rectangle placed relative to its parent's rectangle by anchors (fractions
// of the parent's rectangle), a pivot (fraction of its own), a size difference to the anchored area and a position of
// the pivot relative to the anchors.
//
// The object's Transform stays the single truth for where the object is in the world: this component keeps the
// Transform's local x and y on the pivot (relative to the parent's pivot, in the parent's units) whenever its layout
// or its parent's rectangle changes, and follows the Transform when something else moves it (a tween, SetPosition, a
// new parent). On a screen-space canvas world units are screen pixels, so an element's position is its pivot's screen
// point. The Transform's z, rotation and scale are left alone. Changes made through this component take effect at
// once, down the hierarchy; a change of screen size or a layout group's placement takes effect at the next layout
// update of the scene's user interface (every frame before drawing, on active objects).
class RectTransform final : public Component {
public:
    enum class Axis : uint8_t { Horizontal, Vertical };

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    Vector2 sizeDelta() const { return _sizeDelta; }
    // The pivot relative to the anchor reference point (the anchors' box, at the pivot's fractions).
    Vector2 anchoredPosition() const;
    // The lower left and upper right corners relative to the lower left and upper right anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;

    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value);
    void SetAnchoredPosition(Vector2 value);
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Gives the rectangle this size along the axis whatever its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space (origin at the pivot).
    Rect rect() const;
    // Lower left, upper left, upper right, lower right, in world space.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rectangle's bounding box on screen, in pixels; empty when its canvas cannot show it.
    Rect screenRect() const;
    Vector2 screenCenter() const { return screenRect().center(); }

    RectTransform* parentRect() const;
    // The outermost canvas above (or on) this object; none outside any canvas.
    Canvas* rootCanvas() const;

    // Brings the Transform's position in line with the layout (after the parent's rectangle changed), or the layout
    // in line with the Transform (after something moved it).
    void SyncPosition() { SyncPosition(ParentRectangle()); }

    // rect() and SyncPosition() for the layout update, which walks down the tree and knows the parent's rectangle
    // (none when the parent has no rect transform).
    Rect RectIn(const std::optional<Rect>& parent) const;
    void SyncPosition(const std::optional<Rect>& parent);

private:
    std::optional<Rect> ParentRectangle() const;
    // Pivot position, relative to the parent's pivot, that anchoredPosition zero stands for.
    Vector2 AnchorOffset(const std::optional<Rect>& parent) const;
    Vector2 AnchoredPositionIn(const std::optional<Rect>& parent) const;
    Vector2 LocalXY() const;
    // Takes over a position the Transform was moved to, before a layout value changes.
    void Adopt() { _anchoredPosition = anchoredPosition(); }
    void WritePosition(const std::optional<Rect>& parent);
    void SyncChildren();
    void Relayout() {
        WritePosition(ParentRectangle());
        SyncChildren();
    }

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    Vector2 _anchoredPosition;
    Vector2 _writtenPosition;  // the Transform's local x and y as this component last set them
};

}  // namespace Orvane::Platform
