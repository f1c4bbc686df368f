/*
 * Turns anchors, pivot, size difference and anchored position into a rectangle and a local
 * position for the Transform, and reads the layout back when something else has moved that
 * Transform. The two sides are told apart by _writtenPosition: while the Transform still holds it,
 * the stored anchored position counts, otherwise the Transform does. Setters that change the shape
 * first adopt an outside move, then change their fields, then rewrite the position and walk down
 * the children, whose positions depend on this rectangle.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiPlacement.h"

namespace Orvane::Platform {

namespace {
Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject()->parent();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The walk does not stop at the first canvas, so with nested canvases the last one found, the
    // outermost, wins.
    for (const GameObject* node = gameObject(); node != nullptr; node = node->parent())
        if (Canvas* canvas = node->GetComponent<Canvas>()) found = canvas;
    return found;
}

std::optional<Rect> RectTransform::ParentRectangle() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? std::optional<Rect>(parent->rect()) : std::nullopt;
}

Rect RectTransform::RectIn(const std::optional<Rect>& parent) const {
    const Vector2 parentSize = parent ? parent->size() : Vector2::zero();
    // With a parent 400 wide, anchors 0 to 1 and a size difference of -20, the width is 400 * 1 -
    // 20 = 380; a pivot of 0.5 then puts the left edge at -190. Without a parent rectangle the
    // size difference is the whole size.
    const Vector2 size = Scale(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRectangle()); }

Vector2 RectTransform::AnchorOffset(const std::optional<Rect>& parent) const {
    if (!parent) return Vector2::zero();
    // With anchors 0 to 1 and pivot 0.25 the reference is 0.25; in a parent spanning -200 to 200
    // that gives -200 + 400 * 0.25 = -100.
    const Vector2 reference = _anchorMin + Scale(_anchorMax - _anchorMin, _pivot);
    return parent->min() + Scale(parent->size(), reference);
}

Vector2 RectTransform::LocalXY() const {
    const Vector3 local = transform()->localPosition();
    return {local.x, local.y};
}

Vector2 RectTransform::AnchoredPositionIn(const std::optional<Rect>& parent) const {
    const Vector2 local = LocalXY();
    // An untouched Transform returns the stored value even if the parent's rectangle has changed
    // since, which is what lets the element follow its parent.
    return local == _writtenPosition ? _anchoredPosition : local - AnchorOffset(parent);
}

Vector2 RectTransform::anchoredPosition() const {
    // Only a moved Transform needs the parent's rectangle.
    return LocalXY() == _writtenPosition ? _anchoredPosition : AnchoredPositionIn(ParentRectangle());
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Scale(_sizeDelta, _pivot); }

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Scale(_sizeDelta, Vector2::one() - _pivot);
}

void RectTransform::WritePosition(const std::optional<Rect>& parent) {
    const Vector2 target = AnchorOffset(parent) + _anchoredPosition;
    Transform* placement = transform();
    const Vector3 local = placement->localPosition();
    if (local.x != target.x || local.y != target.y) placement->SetLocalPosition({target.x, target.y, local.z});
    // Recorded even when the Transform already stood there, since later reads compare against it
    // to detect an outside move.
    _writtenPosition = target;
}

void RectTransform::SyncPosition(const std::optional<Rect>& parent) {
    _anchoredPosition = AnchoredPositionIn(parent);
    WritePosition(parent);
}

void RectTransform::SyncChildren() {
    // Taken once, after this object's own layout is settled. A child without a rect transform ends
    // the walk on its branch.
    const std::optional<Rect> own = rect();
    for (const auto& child : gameObject()->children()) {
        if (RectTransform* childRect = child->GetComponent<RectTransform>()) {
            childRect->SyncPosition(own);
            childRect->SyncChildren();
        }
    }
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, _anchorMax); }
void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(_anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    // Has to come before the anchors change: an outside move is converted with the old anchors,
    // and the new ones would give another offset.
    Adopt();
    _anchorMin = min;
    _anchorMax = max;
    Relayout();
}

void RectTransform::SetPivot(Vector2 value) {
    if (value == _pivot) return;
    Adopt();
    _pivot = value;
    Relayout();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    if (value == _sizeDelta) return;
    Adopt();
    _sizeDelta = value;
    Relayout();
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    // The same value must still be written if the Transform has been moved away from it.
    if (value == _anchoredPosition && LocalXY() == _writtenPosition) return;
    _anchoredPosition = value;
    // Children need no update: they are placed relative to this pivot, and the size stays the
    // same.
    WritePosition(ParentRectangle());
}

void RectTransform::SetOffsetMin(Vector2 value) {
    Adopt();
    // Moves the lower left corner and keeps the upper right. With size difference 100, pivot 0.5
    // and position 0 the corner is at -50; asking for -70 gives a shift of -20, a size difference
    // of 120 and a position of -10, so the other corner stays at -10 + 60 = 50.
    const Vector2 shift = value - (_anchoredPosition - Scale(_sizeDelta, _pivot));
    _sizeDelta -= shift;
    _anchoredPosition += Scale(shift, Vector2::one() - _pivot);
    Relayout();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    Adopt();
    const Vector2 shift = value - (_anchoredPosition + Scale(_sizeDelta, Vector2::one() - _pivot));
    _sizeDelta += shift;
    _anchoredPosition += Scale(shift, _pivot);
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent != nullptr ? parent->rect().size() : Vector2::zero();
    Vector2 delta = _sizeDelta;
    // Removes the share the anchors already supply: for size 300 in a parent 400 wide with anchors
    // 0 to 1, the difference is -100.
    if (axis == Axis::Horizontal) delta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    else delta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    SetSizeDelta(delta);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const Transform* placement = transform();
    return {placement->TransformPoint({r.xMin(), r.yMin(), 0}), placement->TransformPoint({r.xMin(), r.yMax(), 0}),
            placement->TransformPoint({r.xMax(), r.yMax(), 0}), placement->TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::screenRect() const {
    const Canvas* canvas = rootCanvas();
    return canvas != nullptr ? UiPlacement::Of(*this, *canvas).ScreenBounds(rect()) : Rect{};
}

}  // namespace Orvane::Platform
